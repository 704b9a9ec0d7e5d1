#pragma once
// Input data files as the program writes them for the start values, byte for byte, and
// XML files built from element lines, for the tests of loading and saving.

#include <QByteArray>
#include <QStringList>

namespace zw::test {

// The text format: eleven lines, CR LF after each.
inline const QByteArray kStartTextFile = "0,5\r\n0,05\r\n50\r\n1,4\r\n435\r\n200\r\n0\r\n435\r\n200\r\n4\r\n2,02\r\n";

// The eleven element lines of the XML format's values with a text line, as saved; all that
// files of earlier versions hold.
inline const QByteArray kStartElements = "  <sred>0,5</sred>\r\n"
                                         "  <otul>0,05</otul>\r\n"
                                         "  <fck>50</fck>\r\n"
                                         "  <wsp>1,4</wsp>\r\n"
                                         "  <fyd>435</fyd>\r\n"
                                         "  <Es>200</Es>\r\n"
                                         "  <glebokosc>0</glebokosc>\r\n"
                                         "  <fyd_pozar>435</fyd_pozar>\r\n"
                                         "  <Es_pozar>200</Es_pozar>\r\n"
                                         "  <liczba_pretow>4</liczba_pretow>\r\n"
                                         "  <pole_preta>2,02</pole_preta>\r\n";

// An XML input file with the given lines between the root's tags.
inline QByteArray xmlFile(const QByteArray &elements, const QByteArray &root = "dane_obwiednia")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<" + root + ">\r\n" + elements + "</" + root + ">\r\n";
}

// The element lines after them, as saved: the values without a text line (the design
// point, the chart steps and the grid) and the integration options.
inline const QByteArray kStartOtherElements = "  <MEd>0</MEd>\r\n"
                                              "  <NEd>0</NEd>\r\n"
                                              "  <skok_M>100</skok_M>\r\n"
                                              "  <skok_N>1000</skok_N>\r\n"
                                              "  <podzial_X>50</podzial_X>\r\n"
                                              "  <podzial_Y>100</podzial_Y>\r\n"
                                              "  <calkowanie_dokladne>0</calkowanie_dokladne>\r\n"
                                              "  <przekroj_netto>0</przekroj_netto>\r\n";

// The eleven texts of the start values, in table order.
inline const QStringList kStartTexts{"0,5", "0,05", "50", "1,4", "435", "200", "0", "435", "200", "4", "2,02"};
// The start texts of the values without a text line, in file order after those.
inline const QStringList kStartOtherTexts{"0", "0", "100", "1000", "50", "100"};

// The XML format of the start values: twenty-two lines.
inline const QByteArray kStartXmlFile = xmlFile(kStartElements + kStartOtherElements);

} // namespace zw::test
