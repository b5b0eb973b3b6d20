#include "services/timetable/ImplServiceVlm_RelationCoursRessource.h"

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Salle.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace {

const TResourceString rsCreationRelationGenreNonSupporte{"services.CreationRelationCSGenreNonSupporte",
                                                         u"Création relation CS genre non supporté"};
const TResourceString rsModificationRelationGenreNonSupporte{"services.ModificationRelationCSGenreNonSupporte",
                                                             u"Modification relation CS genre non supporté"};

}  // namespace

MK_DEFINIR_CLASSE(TServiceRelationCoursRessource, TServiceVlm, nullptr)

TServiceRelationCoursRessource::TServiceRelationCoursRessource(TListeProxiesServicesInvocables* AListe,
                                                               TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceVlm(AListe, ABase, ANetBase) {}

void TServiceRelationCoursRessource::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceRelationCoursRessource, cMasqueClientsVlm);
}

bool TServiceRelationCoursRessource::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceRelationCoursRessource, IServiceRelationCoursRessource>(this, AIID, AObj) ||
         TServiceVlm::ChercherInterface(AIID, AObj);
}

TXiRelationCoursRessource& TServiceRelationCoursRessource::Xi() const { return *BaseTrv().XiRelationCoursRessource(); }

void TServiceRelationCoursRessource::VerifierRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                                       const Chaine& ARefus) const {
  TBaseXiTrv& base = BaseTrv();
  TXi* table = nullptr;
  switch (AGenre) {
    case TypeGenreRessource::Professeur: table = base.XiProfesseur(); break;
    case TypeGenreRessource::Groupe: table = base.XiGroupe(); break;
    case TypeGenreRessource::Classe: table = base.XiClasse(); break;
    case TypeGenreRessource::Salle: table = base.XiSalle(); break;
    // A class part is linked by the course rules, with its partition.
    case TypeGenreRessource::PartieDivision: break;
  }
  if (table == nullptr) throw Exception(ARefus);
  Verifier(table, ANumeroRessource, Controle::Existence);
}

void TServiceRelationCoursRessource::Creer(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                           TypeGenreRessource AGenreRessource, uint32_t& ANumeroCree) {
  Verifier(BaseTrv().XiCours(), ANumeroCours, Controle::Existence);
  VerifierRessource(ANumeroRessource, AGenreRessource, LoadResString(rsCreationRelationGenreNonSupporte));
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationCoursRessource& ARelation) {
    ARelation.NumeroCours = ANumeroCours;
    ARelation.GenreRessource = AGenreRessource;
    ARelation.NumeroRessource = ANumeroRessource;
  });
}

void TServiceRelationCoursRessource::ModifierRessource(uint32_t ANumeroRelationCoursRessource,
                                                       uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource) {
  VerifierRessource(ANumeroRessource, AGenreRessource, LoadResString(rsModificationRelationGenreNonSupporte));
  ModificationSansControle(Xi(), ANumeroRelationCoursRessource, [&](TypeRelationCoursRessource& ARelation) {
    ARelation.NumeroRessource = ANumeroRessource;
    ARelation.GenreRessource = AGenreRessource;
  });
}

IPtr<IResultat> TServiceRelationCoursRessource::CreerDepuisTableauRessources(uint32_t ANumeroCours,
                                                                             TypeGenreRessource AGenre,
                                                                             TOpenArray<uint32_t> ATableauRessources,
                                                                             TypeOptionOperationTableau AOption) {
  Verifier(BaseTrv().XiCours(), ANumeroCours, Controle::Existence);
  // The failed resources are numbers of the genre's table; a genre that
  // names no table is refused as each creation would refuse it.
  TXiClientServeur_* ressources = BaseTrv().GetTableDeGenreRessource(AGenre);
  if (ressources == nullptr) throw Exception(LoadResString(rsCreationRelationGenreNonSupporte));
  return OperationTableau(GenreTableau::Creation, Comptage::Succes, *ressources, ATableauRessources, AOption,
                          [&](uint32_t ARessource) {
                            uint32_t numero = 0;
                            Creer(ANumeroCours, ARessource, AGenre, numero);
                          });
}

void TServiceRelationCoursRessource::CreerPourLibelleSalle(uint32_t ANumeroCours, const Chaine& ALibelleSalle) {
  // The course first: a link that cannot be made must not leave a new room
  // behind.
  Verifier(BaseTrv().XiCours(), ANumeroCours, Controle::Existence);
  uint32_t salle = BaseTrv().XiSalle()->NumeroSalleDeNom(ALibelleSalle);
  if (salle == 0) Service<IServiceSalle>()->Creer(ALibelleSalle, salle);
  uint32_t numero = 0;
  Creer(ANumeroCours, salle, TypeGenreRessource::Salle, numero);
}

void TServiceRelationCoursRessource::Supprimer(uint32_t ANumeroRelationCoursRessource) {
  Suppression(Xi(), ANumeroRelationCoursRessource, Controle::Existence);
}

IPtr<IResultat> TServiceRelationCoursRessource::SupprimerTableau(TOpenArray<uint32_t> ATableauRelations,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelations, AOption,
                          [this](uint32_t ARelation) { Supprimer(ARelation); });
}
