#pragma once
// The language the program starts in: the one the user chose last, kept in the user's
// settings under the organisation and application names the program sets.

namespace zw {

// 0 Polish, 1 English; Polish when none was kept or what was kept is unknown.
int rememberedLanguage();
void rememberLanguage(int jezyk);

} // namespace zw
