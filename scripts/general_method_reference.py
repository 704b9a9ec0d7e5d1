#!/usr/bin/env python3
"""Reference figures of the general method's tests (tests/analysis/tst_general_method.cpp),
worked out independently of the program: the concrete law of EN 1992-1-1 (3.14) with the
design values and creep of 5.8.6, the section integrated by composite Gauss-Legendre in
theta (y = R sin theta) over many panels, the smallest centre strain found by a scan and
bisection, and the pinned column by the plain fixed-point iteration on the deflection with
trapezoidal double integration on a fine grid. Run: python3 scripts/general_method_reference.py
"""
import math


def legendre(n):
    nodes, weights = [], []
    for i in range(n):
        x = math.cos(math.pi * (i + 0.75) / (n + 0.5))
        for _ in range(100):
            p0, p1 = 1.0, x
            for j in range(2, n + 1):
                p0, p1 = p1, ((2 * j - 1) * x * p1 - (j - 1) * p0) / j
            dp = n * (x * p1 - p0) / (x * x - 1)
            dx = p1 / dp
            x -= dx
            if abs(dx) < 1e-16:
                break
        nodes.append(x)
        weights.append(2 / ((1 - x * x) * dp * dp))
    return nodes, weights


GL = legendre(10)


class Law:
    def __init__(self, fck, gamma_c, phi):
        self.fcd = 0.9 * fck / gamma_c
        fcm = fck + 8
        self.Ecd = 22 * (fcm / 10) ** 0.3 / 1.2
        self.ec1 = min(0.7 * fcm ** 0.31, 2.8)
        self.ecu1 = 3.5 if fck < 50 else 2.8 + 27 * ((98 - fcm) / 100) ** 4
        self.k = 1.05 * self.Ecd * self.ec1 / self.fcd
        self.ec1p = self.ec1 * (1 + phi)
        self.ecu1p = self.ecu1 * (1 + phi)

    def sigma(self, e):
        if e <= 0:
            return 0.0
        n = e / self.ec1p
        return self.fcd * (self.k * n - n * n) / (1 + (self.k - 2) * n)


class Section:
    def __init__(self, D, a, nb, A0_cm2, fyd, Es, layout, net=False):
        self.R = D / 2
        rs = D / 2 - a
        half = math.pi / nb if layout == 'A' else 0.0
        self.bars = [rs * math.sin(math.pi / 2 - half - 2 * math.pi * k / nb) for k in range(nb)]
        self.A0 = A0_cm2 * 1e-4
        self.fyd, self.Es, self.net = fyd, Es, net

    def turned(self):
        t = Section.__new__(Section)
        t.__dict__.update(self.__dict__)
        t.bars = [-y for y in self.bars]
        return t

    def forces(self, law, e0, kappa, panels=12):
        """N [kN], M [kNm] under eps(y) = e0 + kappa y (permille, 1/km)."""
        R = self.R
        N = M = 0.0
        if kappa == 0:
            N = math.pi * R * R * law.sigma(e0)
        else:
            ya = max(-R, -e0 / kappa)
            if ya < R:
                ta = math.asin(ya / R)
                h = (math.pi / 2 - ta) / panels
                xs, ws = GL
                for p in range(panels):
                    c = ta + (p + 0.5) * h
                    for x, w in zip(xs, ws):
                        t = c + 0.5 * h * x
                        y = R * math.sin(t)
                        dA = 2 * R * R * math.cos(t) ** 2 * 0.5 * h * w
                        s = law.sigma(e0 + kappa * y)
                        N += s * dA
                        M += s * y * dA
        for y in self.bars:
            e = e0 + kappa * y
            s = max(-self.fyd, min(self.fyd, self.Es * e))
            if self.net and abs(y) <= R:
                s -= law.sigma(e)
            N += s * self.A0
            M += s * self.A0 * y
        return N * 1000, M * 1000


def smallest_e0(sec, law, N, kappa, step=0.1):
    """The smallest centre strain carrying N with the top fibre at most ecu1'; None if none."""
    top = law.ecu1p - kappa * sec.R
    lo = -sec.fyd / sec.Es - kappa * sec.R - 1
    def root(a, b):
        for _ in range(60):
            m = (a + b) / 2
            if sec.forces(law, m, kappa)[0] >= N:
                b = m
            else:
                a = m
        return (a + b) / 2

    x = lo
    best, best_x = -math.inf, lo
    while x < top:
        nx = min(x + step, top)
        f = sec.forces(law, nx, kappa)[0]
        if f >= N:
            return root(x, nx)
        if f > best:
            best, best_x = f, nx
        x = nx
    # near the squash load N may be carried only in a window narrower than the scan's step,
    # around the largest force: found by golden section
    a, b = max(lo, best_x - step), min(top, best_x + step)
    g = (math.sqrt(5) - 1) / 2
    for _ in range(80):
        c, d = b - g * (b - a), a + g * (b - a)
        if sec.forces(law, c, kappa)[0] > sec.forces(law, d, kappa)[0]:
            b = d
        else:
            a = c
    peak = (a + b) / 2
    if sec.forces(law, peak, kappa)[0] >= N:
        return root(max(lo, best_x - step), peak)
    return None


def moment(sec, law, N, kappa):
    e0 = smallest_e0(sec, law, N, kappa)
    return None if e0 is None else sec.forces(law, e0, kappa)[1]


def curve(sec, law, N, count):
    """(kappa, M) on `count` even steps up to the end (found by bisection on kappa)."""
    if smallest_e0(sec, law, N, 0.0) is None:
        return None, None
    a, b = 0.0, 1.0
    while smallest_e0(sec, law, N, b) is not None:
        a, b = b, 2 * b
    for _ in range(50):
        m = (a + b) / 2
        if smallest_e0(sec, law, N, m) is not None:
            a = m
        else:
            b = m
    pts = []
    for i in range(count):
        k = a * i / (count - 1)
        pts.append((k, moment(sec, law, N, k)))
    return pts, a


def mmax(sec, law, N, count=120):
    pts, _ = curve(sec, law, N, count)
    if pts is None:
        return None
    i = max(range(len(pts)), key=lambda j: pts[j][1])
    if i == len(pts) - 1:
        return pts[i][1]
    a, b = pts[max(i - 1, 0)][0], pts[i + 1][0]
    g = (math.sqrt(5) - 1) / 2
    for _ in range(60):
        c, d = b - g * (b - a), a + g * (b - a)
        if moment(sec, law, N, c) > moment(sec, law, N, d):
            b = d
        else:
            a = c
    return moment(sec, law, N, (a + b) / 2)


class Branch:
    """kappa(M) on the rising branch, by linear interpolation of a fine curve."""

    def __init__(self, sec, law, N, count=400):
        pts, _ = curve(sec, law, N, count)
        self.ok = pts is not None
        if not self.ok:
            return
        i = max(range(len(pts)), key=lambda j: pts[j][1])
        top = mmax(sec, law, N)
        # the fine peak, placed between its neighbours
        self.k = [p[0] for p in pts[:i + 1]]
        self.m = [p[1] for p in pts[:i + 1]]
        if top > self.m[-1]:
            lo = self.k[-1]
            hi = pts[i + 1][0] if i + 1 < len(pts) else lo
            a, b = lo, hi
            for _ in range(60):
                mm = (a + b) / 2
                if moment(sec, law, N, mm) < top - 1e-9:
                    a = mm
                else:
                    b = mm
            self.k.append((a + b) / 2)
            self.m.append(top)
        self.top = self.m[-1]

    def kappa(self, M):
        if M <= self.m[0]:
            return self.k[0]
        lo, hi = 0, len(self.m) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.m[mid] < M:
                lo = mid
            else:
                hi = mid
        f = (M - self.m[lo]) / (self.m[hi] - self.m[lo])
        return self.k[lo] + f * (self.k[hi] - self.k[lo])


def column(sec, law, N, M01, M02, l0, nodes=401, iterations=200000):
    """Fixed-point iteration on y; (MEd,II, y(l0/2)) or None without equilibrium."""
    pos = Branch(sec, law, N)
    if not pos.ok:
        return None
    neg = pos if len(sec.bars) % 2 == 0 else Branch(sec.turned(), law, N)
    n = nodes - 1
    h = l0 / n
    ei = l0 / 400
    s = [l0 * j / n for j in range(nodes)]
    m0 = [M01 + (M02 - M01) * j / n + N * ei * math.sin(math.pi * j / n) for j in range(nodes)]
    y = [0.0] * nodes
    for _ in range(iterations):
        Ms = [m0[j] + N * y[j] for j in range(nodes)]
        kap = []
        for M in Ms:
            if M >= 0:
                if M > pos.top:
                    return None
                kap.append(pos.kappa(M) / 1000)
            else:
                if -M > neg.top:
                    return None
                kap.append(-neg.kappa(-M) / 1000)
        # y(s) = s/l0 * int_0^l0 (l0 - t) kappa dt - int_0^s (s - t) kappa dt, trapezoids
        if l0 == 0:
            new = [0.0] * nodes
        else:
            c1 = [0.0] * nodes  # int_0^s kappa
            c2 = [0.0] * nodes  # int_0^s t kappa
            for j in range(1, nodes):
                c1[j] = c1[j - 1] + h * (kap[j - 1] + kap[j]) / 2
                c2[j] = c2[j - 1] + h * (s[j - 1] * kap[j - 1] + s[j] * kap[j]) / 2
            total = l0 * c1[-1] - c2[-1]
            new = [s[j] / l0 * total - (s[j] * c1[j] - c2[j]) for j in range(nodes)]
        change = max(abs(a - b) for a, b in zip(new, y))
        y = new
        if change < 1e-12:
            Ms = [abs(m0[j] + N * y[j]) for j in range(nodes)]
            return max(Ms), y[n // 2]
    return None


def lambda_fail(sec, law, N, M01, M02, l0, rel=2e-6):
    def ok(lam):
        return column(sec, law, lam * N, lam * M01, lam * M02, l0) is not None
    lo, hi = (1.0, 2.0) if ok(1.0) else (0.5, 1.0)
    while ok(hi):
        lo, hi = hi, 2 * hi
    while not ok(lo):
        lo, hi = lo / 2, lo
    while hi - lo > rel * lo:
        m = (lo + hi) / 2
        if ok(m):
            lo = m
        else:
            hi = m
    return lo


if __name__ == '__main__':
    import sys
    what = sys.argv[1] if len(sys.argv) > 1 else 'all'
    ex = dict(D=0.5, a=0.05, nb=8, A0_cm2=3.1416, fyd=434.78, Es=200)
    if what in ('law', 'all'):
        for fck, gc, phi in [(30, 1.5, 0), (30, 1.5, 1.5), (50, 1.5, 0), (90, 1.5, 0.5), (20, 1.4, 0)]:
            L = Law(fck, gc, phi)
            print(f"law fck {fck} gc {gc} phi {phi}: fcd {L.fcd:.12g} Ecd {L.Ecd:.12g} ec1 {L.ec1:.12g} "
                  f"ecu1 {L.ecu1:.12g} ec1' {L.ec1p:.12g} ecu1' {L.ecu1p:.12g} k {L.k:.12g} "
                  f"s(ec1') {L.sigma(L.ec1p):.12g} s(ecu1') {L.sigma(L.ecu1p):.12g} s(half ec1') {L.sigma(L.ec1p / 2):.12g}")
    if what in ('slope', 'all'):
        for phi, net, N in [(0, False, 2000), (1, False, 2000), (0, True, 2000), (0, False, 300)]:
            L = Law(30, 1.5, phi)
            sec = Section(layout='A', net=net, **ex)
            e0 = smallest_e0(sec, L, N, 0.0)
            n = e0 / L.ec1p
            d = 1 + (L.k - 2) * n
            Et = L.fcd * (L.k - 2 * n - (L.k - 2) * n * n) / (d * d * L.ec1p)  # MPa per permille
            Ic = math.pi * 0.5 ** 4 / 64
            Is = sum(sec.A0 * y * y for y in sec.bars)
            Esteel = 200 if not net else 200 - Et
            EI = (Et * Ic + Esteel * Is) * 1000  # kNm per 1/km
            print(f"slope phi {phi} net {net} N {N}: e0 {e0:.12g} Et {Et:.12g} EI {EI:.12g} kNm per 1/km")
    if what in ('end', 'all'):
        for phi, N in [(1, 1000), (0, 0), (0, 4550), (2, 4000)]:
            L = Law(30, 1.5, phi)
            sec = Section(layout='A', **ex)
            pts, kend = curve(sec, L, N, 3)
            if pts is None:
                print(f"end phi {phi} N {N}: beyond")
                continue
            e0 = smallest_e0(sec, L, N, kend)
            print(f"end phi {phi} N {N}: kappa_end {kend:.12g} top {e0 + kend * 0.25:.12g} M_end {sec.forces(L, e0, kend)[1]:.12g} "
                  f"Mmax {mmax(sec, L, N):.12g}")

    if what.startswith('short'):
        # l0 = 0: the section's own utilisation along the ray, lambda M02 = Mmax(lambda NEd)
        L = Law(30, 1.5, 1)
        for layout in 'AB':
            sec = Section(layout=layout, **ex)
            lo, hi = 1.0, 2.0
            ok = lambda lam: (lambda m: m is not None and lam * 150 <= m)(mmax(sec, L, lam * 2000))
            if not ok(lo):
                lo, hi = 0.5, 1.0
            while hi - lo > 1e-7 * lo:
                m = (lo + hi) / 2
                if ok(m):
                    lo = m
                else:
                    hi = m
            print(f"short {layout}: Mmax(2000) {mmax(sec, L, 2000):.10g} lambda {lo:.10g} eta {1 / lo:.10g}", flush=True)
    cases = {
        'slender': (ex, 1, 7, 1500, 100, 100),
        'fails': (ex, 1, 12, 2000, 100, 150),
        'odd': (dict(ex, nb=5, A0_cm2=5.0), 1, 6, 1500, -100, 120),
    }
    # lambda_fail of the program, 1e-3 either side
    brackets = {(name, layout): (lam * 0.999, lam * 1.001) for (name, layout), lam in {
        ('slender', 'A'): 1.231019, ('slender', 'B'): 1.232791,
        ('fails', 'A'): 0.488520, ('fails', 'B'): 0.487685}.items()}
    for name, (data, phi, l0, N, M01, M02) in cases.items():
        if not what.startswith(name):
            continue
        L = Law(30, 1.5, phi)
        for layout in ('AB' if what[-2] != ':' else what[-1]):
            sec = Section(layout=layout, **data)
            if not what.endswith('bracket') and ':' not in what:
                print(f"{name} {layout}: design {column(sec, L, N, M01, M02, l0)}", flush=True)
            if 'bracket' in what:
                # equilibrium just below the program's lambda_fail and none just above
                for lam in brackets[(name, layout)]:
                    r = column(sec, L, lam * N, lam * M01, lam * M02, l0)
                    print(f"{name} {layout}: lambda {lam:.10g} equilibrium {r is not None}", flush=True)
            if what.endswith('lambda'):
                lam = lambda_fail(sec, L, N, M01, M02, l0)
                print(f"{name} {layout}: lambda {lam:.10g} eta {1 / lam:.10g}", flush=True)
