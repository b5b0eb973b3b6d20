#include "services/marks/ImplServiceTrv_PilierDeCompetence.h"

#include <limits>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationPalierPilierDeCompetence.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"

MK_DEFINIR_CADRE_SERVICE(TServicePilierDeCompetence, IServicePilierDeCompetence, DescriptionServicePilierDeCompetence,
                         cMasqueClientsTrvEtVlm)

namespace {

// The order of a pillar kept out of the ordering.
constexpr int32_t cOrdreHorsClassement = -99;

// A new pillar's order: 1 or more, or the order out of the ordering.
void VerifierOrdrePilier(int32_t AOrdre) {
  if (AOrdre < 1 && AOrdre != cOrdreHorsClassement) throw EOrdrePlusPetitQueUn(u"");
}

}  // namespace

TXiPilierDeCompetence& TServicePilierDeCompetence::Xi() const { return *BaseTrv().XiPilierDeCompetence(); }

void TServicePilierDeCompetence::CreerSurModele(TypePilierDeCompetence& APilierDeCompetence, uint32_t& ANumeroCree) {
  VerifierOrdrePilier(APilierDeCompetence.Ordre);
  ANumeroCree = Creation(Xi(), APilierDeCompetence);
}

void TServicePilierDeCompetence::Creer(const Chaine& ALibelle, const Chaine& ALibelleCourt, const Chaine& ACode,
                                       int32_t AOrdre, TypeOrigineCreationPilier AOrigineCreation, bool ADepuisXML,
                                       uint32_t& ANumeroCree) {
  VerifierOrdrePilier(AOrdre);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypePilierDeCompetence& APilier) {
    APilier.Libelle = ALibelle;
    APilier.LibelleCourt = ALibelleCourt;
    APilier.Code = ACode;
    APilier.Ordre = AOrdre;
    APilier.OrigineCreation = AOrigineCreation;
    APilier.DepuisXML = ADepuisXML;
  });
}

void TServicePilierDeCompetence::EchangerOrdre(uint32_t ANumeroPilierA, uint32_t ANumeroPilierB) {
  // The smallest Integer: an order no creation gives (they give -99 or 1
  // and above), so the parked pillar meets no other.
  DansTransaction([&] {
    EchangeDOrdresChamp(Xi(), ANumeroPilierA, ANumeroPilierB, &TypePilierDeCompetence::Ordre,
                        std::numeric_limits<int32_t>::min());
  });
}

void TServicePilierDeCompetence::RenumeroterOrdres() {
  TXiPilierDeCompetence& table = Xi();
  int32_t ordre = 1;
  // Taken ascending, each pillar moves down to a rank below every later
  // pillar's order, so the unique order is never held twice.
  for (const uint32_t pilier : table.GetPiliersParOrdre().VersTableau()) {
    TypePilierDeCompetence record;
    table.LireArticle(pilier, record);
    if (record.Ordre <= 0) continue;
    if (record.Ordre != ordre) ModifierOrdre(pilier, ordre);
    ++ordre;
  }
}

void TServicePilierDeCompetence::Supprimer(uint32_t ANumeroPilierDeCompetence) {
  const uint32_t pilier = ANumeroPilierDeCompetence;
  TXiPilierDeCompetence& table = Xi();
  Verifier(&table, pilier, Controle::Supprimable);
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    SupprimerLignes<IServiceRelationClassePilierDeCompetence>(
        base.XiRelationClassePilierDeCompetence()->NumerosRelationsDePilier(pilier).VersTableau());
    SupprimerLignes<IServiceRelationElevePilierDeCompetence>(
        base.XiRelationElevePilierDeCompetence()->NumerosRelationsDePilier(pilier).VersTableau());
    SupprimerLignes<IServiceElementPilierDeCompetence>(
        base.XiElementPilierDeCompetence()->NumerosElementsDePilier(pilier));
    UnParUn<IServiceMetaMatiere>(
        base.XiMetaMatiere()->GetMetaMatieresDePilier(pilier).VersTableau(),
        [](IServiceMetaMatiere& S, uint32_t N) { S.ModifierPilierDeCompetence(N, 0); });
    UnParUn<IServiceRelationPalierPilierDeCompetence>(
        base.XiRelationPalierPilierDeCompetence()->NumerosRelationsDePilier(pilier),
        [](IServiceRelationPalierPilierDeCompetence& S, uint32_t N) { S.Supprimer(N); });
    Suppression(table, pilier, Controle::Existence);
    RenumeroterOrdres();
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_PilierDeCompetence_Operations.inc"
