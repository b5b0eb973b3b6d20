#include "shell/GestionnaireTraductionHttp.h"

#include "platform/Ressources.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TGestionnaireTraductionHttp, TObject, nullptr)

namespace {

struct TLigneCommune {
  const char16_t* Cle;
  const TResourceString* Texte;
};

const TLigneCommune kLignesCommunes[] = {
    {u"liste.doublon", &rsTw_liste_doublon},
    {u"liste.creationImpossible", &rsTw_liste_creationImpossible},
    {u"liste.editionImpossible", &rsTw_liste_editionImpossible},
    {u"liste.suppressionImpossible", &rsTw_liste_suppressionImpossible},
    {u"liste.suppressionSelection", &rsTw_liste_suppressionSelection},
    {u"liste.erreurDate", &rsTw_liste_erreurDate},
    {u"liste.tailleMaxSaisie", &rsTw_liste_tailleMaxSaisie},
    {u"liste.creer", &rsTw_liste_creer},
    {u"liste.modifier", &rsTw_liste_modifier},
    {u"liste.supprimer", &rsTw_liste_supprimer},
    {u"liste.premierePage", &rsTw_liste_premierePage},
    {u"liste.pagePrecedente", &rsTw_liste_pagePrecedente},
    {u"liste.pageSuivante", &rsTw_liste_pageSuivante},
    {u"liste.dernierePage", &rsTw_liste_dernierePage},
    {u"liste.numerotationPage", &rsTw_liste_numerotationPage},
    {u"liste.nouveau", &rsTw_liste_nouveau},
    {u"treeview.interdit", &rsTw_treeview_interdit},
    {u"treeview.supprimer", &rsTw_treeview_supprimer},
    {u"treeview.InclureDans", &rsTw_treeview_InclureDans},
    {u"treeview.InclureDansRacine", &rsTw_treeview_InclureDansRacine},
    {u"treeview.Deplacer", &rsTw_treeview_Deplacer},
};

void AjouterUnicode(Chaine& AResultat, Char ACaractere) {
  static constexpr char16_t kHexa[] = u"0123456789ABCDEF";
  AResultat += u"\\u";
  for (int decalage = 12; decalage >= 0; decalage -= 4) AResultat += kHexa[(ACaractere >> decalage) & 0xF];
}

}  // namespace

Chaine TGestionnaireTraductionHttp::EchapperTexteScript(ChaineVue ATexte) {
  Chaine resultat;
  resultat.reserve(ATexte.size() + 8);
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const Char c = ATexte[i];
    switch (c) {
      case u'\r':
        if (i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') {
          resultat += u"<br>";
          ++i;
        } else {
          resultat += u"\\r";
        }
        break;
      case u'\n': resultat += u"\\n"; break;
      case u'\\': resultat += u"\\\\"; break;
      case u'"': resultat += u"\\\""; break;
      case u'\'': resultat += u"\\'"; break;
      case u'/':
        // "</" would let a text close the script element around it.
        resultat += (i > 0 && ATexte[i - 1] == u'<') ? u"\\/" : u"/";
        break;
      case u'\u2028':
      case u'\u2029': AjouterUnicode(resultat, c); break;
      default:
        if (c < 0x20 || c == 0x7F)
          AjouterUnicode(resultat, c);
        else
          resultat += c;
    }
  }
  return resultat;
}

void TGestionnaireTraductionHttp::AjouterTraduction(ChaineVue ACle, ChaineVue ATexte) {
  FPage += u"GTraductions.add(\"";
  FPage += EchapperTexteScript(ACle);
  FPage += u"\", \"";
  FPage += EchapperTexteScript(ATexte);
  FPage += u"\");\r\n";
}

void TGestionnaireTraductionHttp::AjouterTraductionsCommunes() {
  for (const auto& ligne : kLignesCommunes) AjouterTraduction(ligne.Cle, LoadResString(*ligne.Texte));
}
