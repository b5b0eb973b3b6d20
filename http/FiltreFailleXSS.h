#pragma once
// The filters that neutralise texts received in requests before they reach
// pages and journals: an HTML encoder of the characters HTML reserves, and
// whitelists that replace each character outside the class allowed for one
// kind of value. Letters are the ASCII letters only: an accented letter is
// replaced as any other character outside the class. The whitelists work on
// the 16-bit units of the text, so a character outside the basic plane (two
// units) gives two replacements. Class-level, stateless, any thread.
#include "foundation/ClasseFinalisable.h"
#include "platform/Texte.h"

class TFiltreFailleXSS : public TClasseNonInstanciable {
  MK_CLASSE(TFiltreFailleXSS);

 public:
  // " & < > ' as &quot; &amp; &lt; &gt; &#39;; every other character kept.
  static Chaine HTMLEncode(ChaineVue ATexte);

  // Each filter: every character outside its class replaced by ARemplacement
  // (removed when it is empty).
  // Digits.
  static Chaine AutoriserNumerique(ChaineVue ATexte, ChaineVue ARemplacement = u"");
  // Letters.
  static Chaine AutoriserAlphabetique(ChaineVue ATexte, ChaineVue ARemplacement = u"");
  // Letters and digits.
  static Chaine AutoriserAlphaNumerique(ChaineVue ATexte, ChaineVue ARemplacement = u"");
  // Letters, digits and : - . _ ? , ' / \ + & % $ # = ~
  static Chaine FiltrerURL(ChaineVue ATexte, ChaineVue ARemplacement = u"");
  // Each "/" first written as two backslashes, then letters, digits, ".",
  // "\" and the other characters a URI leaves unreserved ("-", "_", "~")
  // kept: "/E_1_C_7/page.html" gives "\\E_1_C_7\\page.html".
  static Chaine FiltrerURIPourLog(ChaineVue ATexte, ChaineVue ARemplacement = u"");
  // Each "/" first written as two backslashes, which are themselves outside
  // the class (digits, letters, "_", ";", "-", "."), so each of them is
  // replaced: "10.0.0.1/24" gives "10.0.0.124" with an empty replacement.
  static Chaine FiltrerAdresseIP(ChaineVue ATexte, ChaineVue ARemplacement = u"");
  // Digits, letters, ",", "_", the double quote and white space (blank, tab,
  // line feed, vertical tab, form feed, carriage return).
  static Chaine FiltrerSuiviConnexionPourLog(ChaineVue ATexte, ChaineVue ARemplacement = u"");
  // Digits, ".", white space as above, "[" and "]".
  static Chaine FiltrerXForwardedForPourLog(ChaineVue ATexte, ChaineVue ARemplacement = u"");
  // Digits, letters, ".", ";" and ":".
  static Chaine FiltrePourParametreSecuriteClientServeur(ChaineVue ATexte, ChaineVue ARemplacement = u"");
};
