#include "http/FiltreFailleXSS.h"

#include "platform/Chaines.h"
#include "platform/ExpressionReguliere.h"

MK_DEFINIR_CLASSE(TFiltreFailleXSS, TClasseNonInstanciable, nullptr)

namespace {

Chaine BarresEnDoublesBarresInverses(ChaineVue ATexte) { return StringReplace(ATexte, u"/", u"\\\\", true, false); }

}  // namespace

Chaine TFiltreFailleXSS::HTMLEncode(ChaineVue ATexte) {
  Chaine resultat;
  resultat.reserve(ATexte.size());
  for (const Char c : ATexte) {
    switch (c) {
      case u'"':
        resultat += u"&quot;";
        break;
      case u'&':
        resultat += u"&amp;";
        break;
      case u'<':
        resultat += u"&lt;";
        break;
      case u'>':
        resultat += u"&gt;";
        break;
      // An apostrophe left as it is would close a value quoted with
      // apostrophes in the page that receives the text.
      case u'\'':
        resultat += u"&#39;";
        break;
      default:
        resultat += c;
    }
  }
  return resultat;
}

// Each pattern is compiled once, on first use, and then shared by every
// thread that filters.
Chaine TFiltreFailleXSS::AutoriserNumerique(ChaineVue ATexte, ChaineVue ARemplacement) {
  static const TExpressionReguliere kExpression(u"[^0-9]");
  return kExpression.RemplacerTout(ATexte, ARemplacement);
}

Chaine TFiltreFailleXSS::AutoriserAlphabetique(ChaineVue ATexte, ChaineVue ARemplacement) {
  static const TExpressionReguliere kExpression(u"[^a-zA-Z]");
  return kExpression.RemplacerTout(ATexte, ARemplacement);
}

Chaine TFiltreFailleXSS::AutoriserAlphaNumerique(ChaineVue ATexte, ChaineVue ARemplacement) {
  static const TExpressionReguliere kExpression(u"[^a-zA-Z0-9]");
  return kExpression.RemplacerTout(ATexte, ARemplacement);
}

Chaine TFiltreFailleXSS::FiltrerURL(ChaineVue ATexte, ChaineVue ARemplacement) {
  static const TExpressionReguliere kExpression(u"[^a-zA-Z0-9:\\-._?,'/\\\\+&%$#=~]");
  return kExpression.RemplacerTout(ATexte, ARemplacement);
}

Chaine TFiltreFailleXSS::FiltrerURIPourLog(ChaineVue ATexte, ChaineVue ARemplacement) {
  // "-", "_" and "~" are unreserved in a URI and end neither a script
  // string nor an element: the versioned paths "E_1_C_<version>/..." of the
  // web files read in the journal as they were asked.
  static const TExpressionReguliere kExpression(u"[^0-9a-zA-Z.\\\\_~\\-]");
  return kExpression.RemplacerTout(BarresEnDoublesBarresInverses(ATexte), ARemplacement);
}

Chaine TFiltreFailleXSS::FiltrerAdresseIP(ChaineVue ATexte, ChaineVue ARemplacement) {
  static const TExpressionReguliere kExpression(u"[^0-9_a-zA-Z\\;\\-\\.]");
  return kExpression.RemplacerTout(BarresEnDoublesBarresInverses(ATexte), ARemplacement);
}

Chaine TFiltreFailleXSS::FiltrerSuiviConnexionPourLog(ChaineVue ATexte, ChaineVue ARemplacement) {
  static const TExpressionReguliere kExpression(u"[^0-9a-zA-Z,_\"\\s]");
  return kExpression.RemplacerTout(ATexte, ARemplacement);
}

Chaine TFiltreFailleXSS::FiltrerXForwardedForPourLog(ChaineVue ATexte, ChaineVue ARemplacement) {
  static const TExpressionReguliere kExpression(u"[^0-9.\\s\\[\\]]");
  return kExpression.RemplacerTout(ATexte, ARemplacement);
}

Chaine TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur(ChaineVue ATexte, ChaineVue ARemplacement) {
  static const TExpressionReguliere kExpression(u"[^0-9a-zA-Z.;:]");
  return kExpression.RemplacerTout(ATexte, ARemplacement);
}
