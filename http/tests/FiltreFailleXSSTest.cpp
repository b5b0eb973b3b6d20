#include "http/FiltreFailleXSS.h"

#include <gtest/gtest.h>

#include <iterator>

#include "platform/Texte.h"

namespace FiltreFailleXSSTest {

using TypeFiltreXSS = Chaine (*)(ChaineVue, ChaineVue);

Chaine HTMLEncodeSansRemplacement(ChaineVue ATexte, ChaineVue) { return TFiltreFailleXSS::HTMLEncode(ATexte); }

struct CasFiltre {
  const char* nom;
  TypeFiltreXSS filtre;
  Chaine texte;
  Chaine remplacement;
  Chaine attendu;
};

const CasFiltre kFiltres[] = {
    {"HTMLEncode reserves", &HTMLEncodeSansRemplacement, u"\"&<>'", u"", u"&quot;&amp;&lt;&gt;&#39;"},
    {"HTMLEncode en place", &HTMLEncodeSansRemplacement, u"a<b c='d'>&amp;\u00E9",
     u"", u"a&lt;b c=&#39;d&#39;&gt;&amp;amp;\u00E9"},
    {"HTMLEncode vide", &HTMLEncodeSansRemplacement, u"", u"", u""},

    {"numerique retire", &TFiltreFailleXSS::AutoriserNumerique, u"12a3", u"", u"123"},
    {"numerique remplace", &TFiltreFailleXSS::AutoriserNumerique, u"12a3", u"x", u"12x3"},
    {"numerique bornes", &TFiltreFailleXSS::AutoriserNumerique, u"/09:", u"", u"09"},
    {"numerique accent", &TFiltreFailleXSS::AutoriserNumerique, u"1\u00E92", u"?", u"1?2"},

    {"alphabetique bornes", &TFiltreFailleXSS::AutoriserAlphabetique, u"@AZ[`az{", u"", u"AZaz"},
    {"alphabetique chiffres", &TFiltreFailleXSS::AutoriserAlphabetique, u"a1b", u"_", u"a_b"},
    {"alphabetique accent", &TFiltreFailleXSS::AutoriserAlphabetique, u"\u00E9t\u00E9", u"?", u"?t?"},

    {"alphanumerique bornes", &TFiltreFailleXSS::AutoriserAlphaNumerique, u"/09:@AZ[`az{", u"", u"09AZaz"},
    {"alphanumerique blanc", &TFiltreFailleXSS::AutoriserAlphaNumerique, u"a b\tc", u"", u"abc"},
    {"alphanumerique accent", &TFiltreFailleXSS::AutoriserAlphaNumerique, u"\u00C9a", u"?", u"?a"},

    {"url classe gardee", &TFiltreFailleXSS::FiltrerURL, u"aZ09:-._?,'/\\+&%$#=~", u"",
     u"aZ09:-._?,'/\\+&%$#=~"},
    {"url hors classe", &TFiltreFailleXSS::FiltrerURL, u"<a href=\"x\">(y)[z] !*;@", u"",
     u"ahref=xyz"},
    {"url accent", &TFiltreFailleXSS::FiltrerURL, u"/caf\u00E9", u"?", u"/caf?"},

    {"uri barres doublees", &TFiltreFailleXSS::FiltrerURIPourLog, u"/espace/page.html", u"",
     u"\\\\espace\\\\page.html"},
    {"uri hors classe", &TFiltreFailleXSS::FiltrerURIPourLog, u"a-b_c~?d=e:f\"<>'&;", u"", u"a-b_c~def"},
    // The versioned paths of the web files keep their separators.
    {"uri versionnee", &TFiltreFailleXSS::FiltrerURIPourLog, u"/E_1_C_1742661520/traductions.js", u"?",
     u"\\\\E_1_C_1742661520\\\\traductions.js"},
    {"uri barre inverse gardee", &TFiltreFailleXSS::FiltrerURIPourLog, u"a\\b", u"", u"a\\b"},
    {"uri accent", &TFiltreFailleXSS::FiltrerURIPourLog, u"\u00E9.js", u"?", u"?.js"},

    {"adresse barres retirees", &TFiltreFailleXSS::FiltrerAdresseIP, u"10.0.0.1/24", u"", u"10.0.0.124"},
    {"adresse chaque barre inverse remplacee", &TFiltreFailleXSS::FiltrerAdresseIP, u"10.0.0.1/24", u"x",
     u"10.0.0.1xx24"},
    {"adresse classe gardee", &TFiltreFailleXSS::FiltrerAdresseIP, u"a_Z;0-9.", u"", u"a_Z;0-9."},
    {"adresse hors classe", &TFiltreFailleXSS::FiltrerAdresseIP, u"::1 ,\\<", u"", u"1"},
    {"adresse accent", &TFiltreFailleXSS::FiltrerAdresseIP, u"h\u00F4te", u"?", u"h?te"},

    {"suivi classe gardee", &TFiltreFailleXSS::FiltrerSuiviConnexionPourLog, u"a,_\"Z 9\t\r\n\v\f", u"",
     u"a,_\"Z 9\t\r\n\v\f"},
    {"suivi hors classe", &TFiltreFailleXSS::FiltrerSuiviConnexionPourLog, u"a;b=c<d>.e'", u"", u"abcde"},
    {"suivi espace insecable", &TFiltreFailleXSS::FiltrerSuiviConnexionPourLog, u"a\u00A0b", u"", u"ab"},
    {"suivi accent", &TFiltreFailleXSS::FiltrerSuiviConnexionPourLog, u"\u00E9", u"?", u"?"},

    {"x-forwarded-for classe gardee", &TFiltreFailleXSS::FiltrerXForwardedForPourLog, u"[10.0.0.1] 2\t",
     u"", u"[10.0.0.1] 2\t"},
    {"x-forwarded-for hors classe", &TFiltreFailleXSS::FiltrerXForwardedForPourLog, u"unknown, 10.0.0.1:80",
     u"", u" 10.0.0.180"},
    {"x-forwarded-for accent", &TFiltreFailleXSS::FiltrerXForwardedForPourLog, u"1\u00E9", u"?", u"1?"},

    {"securite classe gardee", &TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur, u"a.Z;0:9", u"",
     u"a.Z;0:9"},
    {"securite hors classe", &TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur, u"a,b/c d_e-f",
     u"", u"abcdef"},
    {"securite accent", &TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur, u"\u00E9", u"?", u"?"},
};

TEST(FiltreFailleXSS, Filtres) {
  for (const auto& c : kFiltres) EXPECT_EQ(c.filtre(c.texte, c.remplacement), c.attendu) << c.nom;
}

TEST(FiltreFailleXSS, RemplacementVideParDefaut) {
  EXPECT_EQ(TFiltreFailleXSS::AutoriserNumerique(u"12a3"), u"123");
  EXPECT_EQ(TFiltreFailleXSS::FiltrerAdresseIP(u"10.0.0.1/24"), u"10.0.0.124");
}

TEST(FiltreFailleXSS, LettreAccentueeRemplaceeParChaqueListe) {
  const TypeFiltreXSS listes[] = {&TFiltreFailleXSS::AutoriserNumerique,
                                  &TFiltreFailleXSS::AutoriserAlphabetique,
                                  &TFiltreFailleXSS::AutoriserAlphaNumerique,
                                  &TFiltreFailleXSS::FiltrerURL,
                                  &TFiltreFailleXSS::FiltrerURIPourLog,
                                  &TFiltreFailleXSS::FiltrerAdresseIP,
                                  &TFiltreFailleXSS::FiltrerSuiviConnexionPourLog,
                                  &TFiltreFailleXSS::FiltrerXForwardedForPourLog,
                                  &TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur};
  for (size_t i = 0; i < std::size(listes); ++i) {
    EXPECT_EQ(listes[i](u"\u00E9\u00C0\u00E7", u"*"), u"***") << "filtre " << i;
    // A character outside the basic plane is two units, each replaced.
    EXPECT_EQ(listes[i](u"\U0001F600", u"*"), u"**") << "filtre " << i;
  }
}

}  // namespace FiltreFailleXSSTest
