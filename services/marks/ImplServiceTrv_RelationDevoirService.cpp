#include "services/marks/ImplServiceTrv_RelationDevoirService.h"

#include <cstddef>
#include <vector>

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "queries/Requetes_Eleve.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationDevoirService, IServiceRelationDevoirService,
                         DescriptionServiceRelationDevoirService, cMasqueClientsTrvEtVlm)

const TResourceString rsRelationDevoirServicePeriodesIncompletes{
    "services.RelationDevoirServicePeriodesIncompletes",
    u"Les services et les périodes de notation à modifier ne se correspondent pas"};

TXiRelationDevoirService& TServiceRelationDevoirService::Xi() const { return *BaseTrv().XiRelationDevoirService(); }

void TServiceRelationDevoirService::AffecterDevoirAuService(uint32_t ANumeroDevoir, uint32_t ANumeroService,
                                                            uint32_t ANumeroPeriodePrincipale,
                                                            uint32_t ANumeroPeriodeSecondaire, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiDevoir()->VerifierArticleExiste(ANumeroDevoir, false);
  base.XiService()->VerifierArticleExiste(ANumeroService, false);
  base.XiPeriodeNotation()->VerifierArticleExiste(ANumeroPeriodePrincipale, false);
  base.XiPeriodeNotation()->VerifierArticleExiste(ANumeroPeriodeSecondaire, true);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationDevoirService& ARelation) {
    ARelation.NumeroDevoir = ANumeroDevoir;
    ARelation.NumeroService = ANumeroService;
    ARelation.NumeroPeriodeNotationPrincipale = ANumeroPeriodePrincipale;
    ARelation.NumeroPeriodeNotationSecondaire = ANumeroPeriodeSecondaire;
  });
}

void TServiceRelationDevoirService::Modifier(uint32_t ANumeroRelationDevoirService,
                                             TypeRelationDevoirService& ARelationDevoirService) {
  RemplacementSurModele(Xi(), ANumeroRelationDevoirService, ARelationDevoirService);
}

void TServiceRelationDevoirService::ModifierPeriodePrincipale(uint32_t ANumeroRelationDevoirService,
                                                              uint32_t ANumeroPeriodeNotation) {
  BaseTrv().XiPeriodeNotation()->VerifierArticleExiste(ANumeroPeriodeNotation, false);
  ModificationSansControle(Xi(), ANumeroRelationDevoirService, [&](TypeRelationDevoirService& ARelation) {
    ARelation.NumeroPeriodeNotationPrincipale = ANumeroPeriodeNotation;
    // The second period may never repeat the main one.
    if (ARelation.NumeroPeriodeNotationSecondaire == ANumeroPeriodeNotation)
      ARelation.NumeroPeriodeNotationSecondaire = 0;
  });
}

void TServiceRelationDevoirService::ModifierPeriodeSecondaire(uint32_t ANumeroRelationDevoirService,
                                                              uint32_t ANumeroPeriodeNotation) {
  BaseTrv().XiPeriodeNotation()->VerifierArticleExiste(ANumeroPeriodeNotation, true);
  TypeRelationDevoirService relation;
  Xi().LireArticle(ANumeroRelationDevoirService, relation);
  if (relation.NumeroPeriodeNotationPrincipale == ANumeroPeriodeNotation) return;
  relation.NumeroPeriodeNotationSecondaire = ANumeroPeriodeNotation;
  Ecriture(Xi(), ANumeroRelationDevoirService, relation);
}

void TServiceRelationDevoirService::ModifierService(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroService) {
  BaseTrv().XiService()->VerifierArticleExiste(ANumeroService, false);
  ModificationChampSansControle(Xi(), ANumeroRelationDevoirService, &TypeRelationDevoirService::NumeroService,
                                ANumeroService);
}

IPtr<IResultat> TServiceRelationDevoirService::ModifierPeriodesDuDevoirNumeroPourTableau(
    TOpenArray<uint32_t> ATableauServices, uint32_t ANumeroDevoir, TOpenArray<uint32_t> ATableauPeriodesNotation1,
    TOpenArray<uint32_t> ATableauPeriodesNotation2, TypeOptionOperationTableau AOption) {
  // Each service takes the periods at its own position: shorter period
  // arrays have none to give the last services.
  if (ATableauPeriodesNotation1.Length() < ATableauServices.Length() ||
      ATableauPeriodesNotation2.Length() < ATableauServices.Length())
    throw EArgumentInvalide(LoadResString(rsRelationDevoirServicePeriodesIncompletes));
  // The services without a link with the assessment are passed over; the
  // others' links are handled in the services' order, each remembering its
  // service's position.
  std::vector<uint32_t> liens;
  std::vector<int32_t> positions;
  for (int32_t k = 0; k < ATableauServices.Length(); ++k) {
    const uint32_t lien = Xi().NumeroRelation(ANumeroDevoir, ATableauServices[k]);
    if (lien == 0) continue;
    liens.push_back(lien);
    positions.push_back(k);
  }
  size_t suivant = 0;
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), liens, AOption,
                          [&](uint32_t ALien) {
                            const int32_t k = positions[suivant++];
                            ModifierPeriodePrincipale(ALien, ATableauPeriodesNotation1[k]);
                            ModifierPeriodeSecondaire(ALien, ATableauPeriodesNotation2[k]);
                          });
}

void TServiceRelationDevoirService::Detruire(uint32_t ANumeroRelationDevoirService) {
  Suppression(Xi(), ANumeroRelationDevoirService, Controle::Existence);
}

void TServiceRelationDevoirService::Supprimer(uint32_t ANumeroRelationDevoirService) {
  SuppressionEnCascade(Xi(), ANumeroRelationDevoirService, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    const TypeRelationDevoirService& relation = RecordDe(Xi(), ANumeroRelationDevoirService);
    const uint32_t devoir = relation.NumeroDevoir;
    const uint32_t service = relation.NumeroService;
    if (!base.XiService()->ArticleExiste(service)) return;
    const uint32_t classe = RecordDe(*base.XiService(), service).NumeroClasse;
    // A group's service names no class whose pupils' marks would go.
    if (classe == 0 || !base.XiDevoir()->ArticleExiste(devoir)) return;
    SupprimerNotesDeClasse(devoir, classe);
  });
}

void TServiceRelationDevoirService::SupprimerNotesDeClasse(uint32_t ANumeroDevoir, uint32_t ANumeroClasse) {
  TBaseXiTrv& base = BaseTrv();
  TXiNoteDEleve& notes = *base.XiNoteDEleve();
  const TDateTime date = RecordDe(*base.XiDevoir(), ANumeroDevoir).DateDevoir;
  const TypeListeCardinal numeros = notes.NumerosNotesDeDevoir(ANumeroDevoir);
  std::vector<uint32_t> aSupprimer;
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const uint32_t note = numeros.Element(i);
    if (!notes.ArticleExiste(note)) continue;
    // A pupil in another class that day (through a group, say) keeps his
    // mark.
    if (base.RequetesEleve()->ClasseDEleveALaDate(RecordDe(notes, note).NumeroEleve, date) == ANumeroClasse)
      aSupprimer.push_back(note);
  }
  // Each mark without its own recomputation: the average is recomputed
  // once, after the last.
  UnParUn<IServiceNoteDEleve>(aSupprimer, [](IServiceNoteDEleve& S, uint32_t ANote) { S.Supprimer(ANote, false); });
  Service<IServiceDevoir>()->CalculerMoyenneEtEcartType(ANumeroDevoir);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationDevoirService_Operations.inc"
