#include "domain/VlmObjetDossier.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesVieScolaire.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"

namespace {

TBaseXiTrv* BaseObjetsDossier() { return BaseXiVlm::BaseXiCourante(); }

TXiObjetDossier* TableObjets() {
  return BaseObjetsDossier() != nullptr ? BaseObjetsDossier()->XiObjetDossier() : nullptr;
}

}  // namespace

TypeListeCardinal TObjetDossier::GetListeArticleDeGenreCategorieDossier(
    TypeGenreCategorieDossier AGenreCategorieDossier) {
  TypeListeCardinal objets;
  if (TableObjets() != nullptr) objets.AjouterTableau(TableObjets()->NumerosObjetsDeCategorie(AGenreCategorieDossier));
  return objets;
}

Chaine TObjetDossier::StrLibelle(uint32_t ANumero) {
  TypeObjetDossier objet;
  TableObjets()->LireArticle(ANumero, objet);
  return objet.Libelle;
}

namespace VlmObjetDossier {

bool PourChaqueObjetDossierDeCategorie(const TypeFonctionParcours& ARoutine, TypeGenreCategorieDossier AGenre) {
  TXiObjetDossier* objets = TableObjets();
  if (objets == nullptr) return false;
  return OutilsCurseur::VisiterNumeros(objets, objets->NumerosObjetsDeCategorie(AGenre), ARoutine);
}

TColor CouleurObjetDossier(uint32_t ANumero) {
  TypeObjetDossier objet;
  return TableObjets() != nullptr && TableObjets()->TryLireArticle(ANumero, objet) ? objet.Couleur
                                                                                   : TXiObjetDossier::cCouleurBlanche;
}

Chaine StrCategorieDossier(TypeGenreCategorieDossier AGenre) {
  switch (AGenre) {
    case CD_Comportement: return LoadResString(rsDomaineCategorieComportement);
    case CD_Sante: return LoadResString(rsDomaineCategorieSante);
    case CD_Social: return LoadResString(rsDomaineCategorieSocial);
    case CD_Divers: return LoadResString(rsDomaineCategorieDivers);
    case CD_Stage:
    case CD_Aucun: break;
  }
  return Chaine();
}

}  // namespace VlmObjetDossier
