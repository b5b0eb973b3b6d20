#include "services/marks/ImplServiceTrv_Palier.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"

MK_DEFINIR_CADRE_SERVICE(TServicePalier, IServicePalier, DescriptionServicePalier, cMasqueClientsTrvEtVlm)

TXiPalier& TServicePalier::Xi() const { return *BaseTrv().XiPalier(); }

void TServicePalier::CreerSurModele(TypePalier& APalier, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), APalier);
}

void TServicePalier::Creer(const Chaine& ALibelle, const Chaine& ACode, int32_t AOrdre,
                           const Chaine& AEquivalenceCadreEuropeen, bool ADepuisXML, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypePalier& APalier) {
    APalier.Libelle = ALibelle;
    APalier.Code = ACode;
    APalier.Ordre = AOrdre;
    APalier.EquivalenceCadreEuropeen = AEquivalenceCadreEuropeen;
    APalier.DepuisXML = ADepuisXML;
  });
}

void TServicePalier::Modifier(uint32_t ANumeroPalier, TypePalier& APalier) {
  TXiPalier& table = Xi();
  TypePalier copie = APalier;
  TypePalier stocke;
  table.LireArticle(ANumeroPalier, stocke);
  copie.Ident = stocke.Ident;
  DansTransaction([&] {
    const uint32_t autre = table.NumeroPalierDOrdre(copie.Ordre);
    if (autre != 0 && autre != ANumeroPalier) EchangerOrdre(ANumeroPalier, autre);
    Ecriture(table, ANumeroPalier, copie);
  });
}

void TServicePalier::EchangerOrdre(uint32_t ANumeroPalierA, uint32_t ANumeroPalierB) {
  DansTransaction([&] { EchangeDOrdres(Xi(), ANumeroPalierA, ANumeroPalierB); });
}

void TServicePalier::Supprimer(uint32_t ANumeroPalier) {
  const uint32_t palier = ANumeroPalier;
  SuppressionEnCascade(Xi(), palier, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    // Each list is taken when its turn comes, after the steps before it.
    UnParUn<IServiceRelationPalierPilierDeCompetence>(
        base.XiRelationPalierPilierDeCompetence()->NumerosRelationsDePalier(palier),
        [](IServiceRelationPalierPilierDeCompetence& S, uint32_t N) { S.Supprimer(N); });
    UnParUn<IServiceElementPilierDeCompetence>(
        base.XiElementPilierDeCompetence()->NumerosElementsDePalier(palier),
        [](IServiceElementPilierDeCompetence& S, uint32_t N) { S.Supprimer(N); });
    const TDynArray<uint32_t> classes =
        base.XiRelationClassePilierDeCompetence()->NumerosRelationsDePalier(palier).VersTableau();
    if (classes.Length() != 0)
      Service<IServiceRelationClassePilierDeCompetence>()->SupprimerTableau(classes, OOT_AnnulerSiErreur);
    const TDynArray<uint32_t> eleves =
        base.XiRelationElevePilierDeCompetence()->NumerosRelationsDePalier(palier).VersTableau();
    if (eleves.Length() != 0)
      Service<IServiceRelationElevePilierDeCompetence>()->SupprimerTableau(eleves, OOT_AnnulerSiErreur);
    UnParUn<IServiceInfosBrevetEleve>(base.XiInfosBrevetEleve()->NumerosInfosDePalier(palier).VersTableau(),
                                      [](IServiceInfosBrevetEleve& S, uint32_t N) { S.Supprimer(N); });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Palier_Operations.inc"
