#include "queries/tests/CompetencesEssai.h"

#include <string>

#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_SousItem.h"

namespace CompetencesEssai {

namespace {

// Identifiers unique over the table: the reference file's ids are indexed
// uniquely.
Chaine IdentifiantUnique(const char16_t* APrefixe) {
  static uint32_t compteur = 0;
  return APrefixe + DepuisUtf8(std::to_string(++compteur));
}

}  // namespace

uint32_t Palier(TBaseXiTrv& ABase, const Chaine& ACode, const Chaine& ALibelle, const Chaine& AEquivalence) {
  TypePalier palier{};
  palier.Code = ACode;
  palier.Libelle = ALibelle;
  palier.EquivalenceCadreEuropeen = AEquivalence;
  palier.Ordre = static_cast<int32_t>(ABase.XiPalier()->DernierIdent() + 1);
  return CreerLigne(*ABase.XiPalier(), palier);
}

uint32_t Pilier(TBaseXiTrv& ABase, const Chaine& ACode, const Chaine& ALibelle) {
  TypePilierDeCompetence pilier{};
  pilier.Code = ACode;
  pilier.Libelle = ALibelle;
  pilier.OrigineCreation = TXiPilierDeCompetence::OrigineDeCode(ACode);
  pilier.Ordre = static_cast<int32_t>(ABase.XiPilierDeCompetence()->DernierIdent() + 1);
  return CreerLigne(*ABase.XiPilierDeCompetence(), pilier);
}

uint32_t RelationPalierPilier(TBaseXiTrv& ABase, uint32_t APalier, uint32_t APilier) {
  TypeRelationPalierPilierDeCompetence relation{};
  relation.NumeroPalier = APalier;
  relation.NumeroPilierDeCompetence = APilier;
  relation.OrdreDansPalier = ABase.XiRelationPalierPilierDeCompetence()->ProchainOrdreDansPalier(APalier);
  return CreerLigne(*ABase.XiRelationPalierPilierDeCompetence(), relation);
}

uint32_t Element(TBaseXiTrv& ABase, uint32_t APilier, uint32_t APalier, int32_t AOrdre, const Chaine& ALibelle) {
  TypeElementPilierDeCompetence element{};
  element.NumeroPilierDeCompetence = APilier;
  element.NumeroPalier = APalier;
  element.Ordre = AOrdre;
  element.Libelle = ALibelle;
  return CreerLigne(*ABase.XiElementPilierDeCompetence(), element);
}

uint32_t Competence(TBaseXiTrv& ABase, uint32_t AElement, int32_t AOrdre, const Chaine& ALibelle) {
  TypeCompetence competence{};
  competence.NumeroElementPilierDeCompetence = AElement;
  competence.Ordre = AOrdre;
  competence.Libelle = ALibelle;
  competence.IdCompetence = IdentifiantUnique(u"C");
  return CreerLigne(*ABase.XiCompetence(), competence);
}

uint32_t SousItem(TBaseXiTrv& ABase, uint32_t ACompetence, int32_t AOrdre, const Chaine& ALibelle,
                  const Chaine& ACode) {
  TypeSousItem sousItem{};
  sousItem.NumeroCompetence = ACompetence;
  sousItem.Ordre = AOrdre;
  sousItem.Libelle = ALibelle.empty() ? IdentifiantUnique(u"item ") : ALibelle;
  sousItem.Code = ACode;
  sousItem.IdSousItem = IdentifiantUnique(u"S");
  return CreerLigne(*ABase.XiSousItem(), sousItem);
}

uint32_t Classe(TBaseXiTrv& ABase, const Chaine& ANom, uint32_t ANiveau) {
  TypeClasse classe{};
  classe.Nom = ANom;
  classe.NumeroNiveau = ANiveau;
  return CreerLigne(*ABase.XiClasse(), classe);
}

uint32_t Groupe(TBaseXiTrv& ABase, const Chaine& ANom) {
  TypeGroupe groupe{};
  groupe.NomVIRAMEL = ANom;
  groupe.NomQEL = ANom;
  return CreerLigne(*ABase.XiGroupe(), groupe);
}

uint32_t Eleve(TBaseXiTrv& ABase, const Chaine& ANom) {
  TypeEleve eleve{};
  eleve.Nom = ANom;
  return CreerLigne(*ABase.XiEleve(), eleve);
}

uint32_t Appartenance(TBaseXiTrv& ABase, uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                      TDateTime ADebut, TDateTime AFin) {
  TypeRelationRessourceEleve relation{};
  relation.NumeroEleve = AEleve;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  relation.DateDebut = ADebut != 0 ? ADebut : ABase.ParametresAnnee()->GetPremiereDate();
  relation.DateFin = AFin != 0 ? AFin : ABase.ParametresAnnee()->GetDerniereDate();
  return CreerLigne(*ABase.XiRelationRessourceEleve(), relation);
}

uint32_t RelationClassePilier(TBaseXiTrv& ABase, uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
  TypeRelationClassePilierDeCompetence relation{};
  relation.NumeroClasse = AClasse;
  relation.NumeroPilierDeCompetence = APilier;
  relation.NumeroPalier = APalier;
  return CreerLigne(*ABase.XiRelationClassePilierDeCompetence(), relation);
}

uint32_t Matiere(TBaseXiTrv& ABase, const Chaine& ALibelle, bool AEstLVE, uint32_t AMetaMatiere) {
  TypeMatiere matiere{};
  matiere.Libelle = ALibelle;
  matiere.Code = ALibelle;
  matiere.EstLVE = Boolean(AEstLVE);
  matiere.NumeroMetaMatiere = AMetaMatiere;
  return CreerLigne(*ABase.XiMatiere(), matiere);
}

uint32_t Service(TBaseXiTrv& ABase, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur,
                 bool ASousMatiere) {
  TypeService service{};
  service.GenreService = ASousMatiere ? GS_SousMatiere : GS_Matiere;
  service.NumeroMatiere = AMatiere;
  service.NumeroClasse = AClasse;
  service.NumeroGroupe = AGroupe;
  service.NumeroProfesseur = AProfesseur;
  return CreerLigne(*ABase.XiService(), service);
}

uint32_t Validation(TBaseXiTrv& ABase, uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService,
                    TDateTime ADate) {
  TypeRelationElevePilierDeCompetence validation{};
  validation.NumeroEleve = AEleve;
  validation.NumeroPilierDeCompetence = APilier;
  validation.NumeroPalier = APalier;
  validation.NumeroService = AService;
  validation.Date = ADate;
  return CreerLigne(*ABase.XiRelationElevePilierDeCompetence(), validation);
}

}  // namespace CompetencesEssai
