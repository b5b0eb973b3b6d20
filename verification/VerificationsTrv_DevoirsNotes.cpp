#include "verification/VerificationsTrv_DevoirsNotes.h"

#include <exception>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "foundation/Erreur.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "queries/RequetesVisuVlm_CalculMoyenne.h"
#include "queries/RequetesVisuVlm_Devoir.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_EleveClassesLues.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"
#include "verification/RessourcesVerificationsMetier.h"

MK_DEFINIR_CLASSE(TVerificateurRelationsDevoirServiceDeDevoir, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurServiceRelationDevoirService, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPeriodeNotationDeRelation, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceDateDeNoteDEleve, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurClasseDeCoefficientGeneral, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurValeurDeCoefficientGeneral, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurPeriodePrimaireDeRelationDevoirService, TCorrecteurArticle, nullptr)

namespace {

// The first period of the kind of marking of the service's class (the
// first trimester when the class cannot be read).
uint32_t PremierePeriodeDuServiceDevoirsNotes(TBaseXiTrv* ABase, uint32_t AService) {
  TypeGenreNotation genre = TypeGenreNotation::Aucun;
  TypeService service;
  TypeClasse classe;
  if (ABase->XiService()->TryLireArticle(AService, service) &&
      ABase->XiClasse()->TryLireArticle(service.NumeroClasse, classe))
    genre = classe.GenreNotation;
  return ABase->XiPeriodeNotation()->PremierePeriodeDeGenreNotation(genre);
}

// The effective period link of the service for the period: 0 when none;
// AActive tells whether it is active (False when it cannot be read).
uint32_t LienDePeriodeDevoirsNotes(TBaseXiTrv* ABase, uint32_t APeriode, uint32_t AService, bool& AActive) {
  AActive = false;
  TXiRelationPeriodeNotationService* liens = ABase->XiRelationPeriodeNotationService();
  const uint32_t lien = liens->NumeroRelationEffective(APeriode, AService);
  TypeRelationPeriodeNotationService relation;
  if (lien != 0 && liens->TryLireArticle(lien, relation)) AActive = relation.PeriodeActive;
  return lien;
}

}  // namespace

void TVerificateurRelationsDevoirServiceDeDevoir::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                         IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FListeServicesSansRelationsDevoirService.Vider();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeDevoir devoir;
  if (!base->XiDevoir()->TryLireArticle(ANumeroArticle, devoir)) return;
  TXiService* services = base->XiService();
  TXiRelationDevoirService* liens = base->XiRelationDevoirService();
  if (services->EstServiceSansClasse(devoir.NumeroService)) {
    const TypeListeCardinal parties = services->NumerosServicesFils(devoir.NumeroService);
    for (int32_t i = 0; i < parties.Count(); ++i)
      if (liens->NumeroRelation(ANumeroArticle, parties.Element(i)) == 0)
        FListeServicesSansRelationsDevoirService.Ajouter(parties.Element(i));
  } else if (liens->NumeroRelation(ANumeroArticle, devoir.NumeroService) == 0) {
    FListeServicesSansRelationsDevoirService.Ajouter(devoir.NumeroService);
  }
  if (FListeServicesSansRelationsDevoirService.Count() > 0)
    AErreur = ErreurVerification(Format(LoadResString(rsVerifRelationsDevoirServiceManquantes),
                                        {FListeServicesSansRelationsDevoirService.Count()}));
}

void TVerificateurRelationsDevoirServiceDeDevoir::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                           IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  for (int32_t i = 0; i < FListeServicesSansRelationsDevoirService.Count(); ++i) {
    const uint32_t service = FListeServicesSansRelationsDevoirService.Element(i);
    if (!base->XiService()->ArticleExiste(service)) continue;
    const uint32_t periode = PremierePeriodeDuServiceDevoirsNotes(base, service);
    // The link is made in the verified base; a refusal shows at the next
    // verification.
    AppelReussi([&] {
      IPtr<IServiceRelationDevoirService> liens;
      ServiceTrv_RelationDevoirService::ServiceRelationDevoirService(FBaseXi->Services(), liens);
      uint32_t cree = 0;
      liens->AffecterDevoirAuService(ANumeroArticle, service, periode, 0, cree);
    });
  }
  AOptions->SetArret(true);
}

void TVerificateurServiceRelationDevoirService::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                       IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FNumeroDevoir = 0;
  FServiceAttendu = 0;
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationDevoirService lien;
  if (!base->XiRelationDevoirService()->TryLireArticle(ANumeroArticle, lien)) return;
  TXiService* services = base->XiService();
  // A link to no service is the references' business.
  if (!services->ArticleExiste(lien.NumeroService)) return;
  TypeDevoir devoir;
  TypeService service;
  if (!base->XiDevoir()->TryLireArticle(lien.NumeroDevoir, devoir) ||
      !services->TryLireArticle(lien.NumeroService, service)) {
    GenerationErreurStandard(LoadResString(rsVerifServiceDeRelationDevoirIncoherent), ANumeroArticle, AErreur);
    return;
  }
  const uint32_t attendu = services->EstServiceDeGroupeDeClasse(lien.NumeroService)
                               ? services->NumeroServicePere(lien.NumeroService)
                               : lien.NumeroService;
  if (devoir.NumeroService == attendu) return;
  const TypeListeCardinal eleves = base->XiNoteDEleve()->NumerosElevesDeDevoir(lien.NumeroDevoir);
  bool tousDedans = true;
  for (int32_t i = 0; i < eleves.Count() && tousDedans; ++i)
    tousDedans =
        service.NumeroGroupe == 0
            ? base->RequetesEleve()->EstEleveDeClasseALaDate(eleves.Element(i), service.NumeroClasse, devoir.DateDevoir)
            : base->RequetesEleve()->EleveDansGroupeALaDate(eleves.Element(i), service.NumeroGroupe, devoir.DateDevoir);
  // The move is the correction's: a run that only reports changes nothing.
  if (tousDedans) {
    FNumeroDevoir = lien.NumeroDevoir;
    FServiceAttendu = attendu;
  }
  GenerationErreurStandard(LoadResString(rsVerifServiceDeRelationDevoirIncoherent), ANumeroArticle, AErreur);
}

void TVerificateurServiceRelationDevoirService::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                         IPtr<IErreur>& AErreur) {
  if (FServiceAttendu == 0) {
    TVerificationArticleTrvCorrectionSuppression::Corriger(ANumeroArticle, AOptions, AErreur);
    return;
  }
  AErreur.reset();
  // A refusal leaves the verification, as any raising check; the moved
  // assessment passes the test that follows.
  IPtr<IServiceDevoir> devoirs;
  ServiceTrv_Devoir::ServiceDevoir(FBaseXi->Services(), devoirs);
  devoirs->ModifierService(FNumeroDevoir, FServiceAttendu);
}

void TVerificateurPeriodeNotationDeRelation::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationDevoirService lien;
  if (!base->XiRelationDevoirService()->TryLireArticle(ANumeroArticle, lien)) return;
  const uint32_t service = lien.NumeroService;
  IPtr<IErreur> principale;
  bool active = false;
  if (LienDePeriodeDevoirsNotes(base, lien.NumeroPeriodeNotationPrincipale, service, active) != 0) {
    if (!active)
      GenerationErreurStandard(LoadResString(MsgErreurPeriodePrincipaleInactive), ANumeroArticle, principale);
  } else {
    GenerationErreurStandard(
        Format(LoadResString(MsgErreurPeriodePrincipaleAbsente), {lien.NumeroPeriodeNotationPrincipale, service}),
        ANumeroArticle, principale);
  }
  if (LienDePeriodeDevoirsNotes(base, lien.NumeroPeriodeNotationSecondaire, service, active) != 0) {
    if (!active) GenerationErreurStandard(LoadResString(MsgErreurPeriodeSecondaireInactive), ANumeroArticle, AErreur);
  } else if (lien.NumeroPeriodeNotationPrincipale == 0 && base->XiService()->EstServiceDeMatiere(service)) {
    GenerationErreurStandard(
        Format(LoadResString(MsgErreurPeriodeSecondaireAbsente), {lien.NumeroPeriodeNotationSecondaire, service}),
        ANumeroArticle, AErreur);
  }
  if (!principale) return;
  if (!AErreur) AErreur = ErreurVerification(Chaine());
  AErreur->AjouterResultat(IPtr<IResultat>(principale));
}

void TVerificateurPeriodeNotationDeRelation::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                      IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationDevoirService lien;
  if (!base->XiRelationDevoirService()->TryLireArticle(ANumeroArticle, lien)) return;
  IPtr<IServiceRelationPeriodeNotationService> periodes;
  ServiceTrv_RelationPeriodeNotationService::ServiceRelationPeriodeNotationService(FBaseXi->Services(), periodes);
  try {
    for (const uint32_t periode : {lien.NumeroPeriodeNotationPrincipale, lien.NumeroPeriodeNotationSecondaire}) {
      // Period 0 is no period (a link without secondary period): it gets
      // no period link of the service.
      if (periode == 0) continue;
      bool active = false;
      const uint32_t relation = LienDePeriodeDevoirsNotes(base, periode, lien.NumeroService, active);
      if (relation == 0) {
        uint32_t cree = 0;
        periodes->Creer(periode, lien.NumeroService, cree);
      } else if (!active) {
        periodes->ModifierPeriodeActive(relation, true);
      }
    }
  } catch (const Exception& e) {
    // The refusal is told and the verification goes on with the next link.
    GenerationErreurStandard(Format(LoadResString(rsVerifModificationImpossible), {e.Message()}), ANumeroArticle,
                             AErreur);
    TerminerArticle(AOptions);
    return;
  }
  // What one repair could not mend stays for the next verification: the
  // fault has been told once, the link is not tried again (a part of a
  // group service reads its twin's links, which a creation on the part
  // never makes).
  IPtr<IErreur> reste;
  Tester(ANumeroArticle, AOptions, reste);
  if (reste) TerminerArticle(AOptions);
}

TVerificateurCoherenceDateDeNoteDEleve::TVerificateurCoherenceDateDeNoteDEleve() = default;

TVerificateurCoherenceDateDeNoteDEleve::~TVerificateurCoherenceDateDeNoteDEleve() = default;

void TVerificateurCoherenceDateDeNoteDEleve::DebutPasse() {
  if (FClassesLues) {
    FClassesLues->Oublier();
    return;
  }
  // Not a school base: the tests of the walk say so, not its opening.
  auto* base = dynamic_cast<TBaseXiTrv*>(FBaseXi);
  if (base != nullptr && base->XiRelationRessourceEleve() != nullptr)
    FClassesLues = std::make_unique<TClassesDElevesLues>(*base->XiRelationRessourceEleve());
}

void TVerificateurCoherenceDateDeNoteDEleve::FinPasse() { FClassesLues.reset(); }

void TVerificateurCoherenceDateDeNoteDEleve::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeNoteDEleve note;
  TypeDevoir devoir;
  if (!base->XiNoteDEleve()->TryLireArticle(ANumeroArticle, note) ||
      !base->XiDevoir()->TryLireArticle(note.NumeroDevoir, devoir))
    return;
  const uint32_t classe = FClassesLues
                              ? FClassesLues->ClasseALaDate(note.NumeroEleve, devoir.DateDevoir)
                              : base->RequetesEleve()->ClasseDEleveALaDate(note.NumeroEleve, devoir.DateDevoir);
  if (classe != 0) return;
  Chaine texteNote;
  Chaine description;
  // The product's base holds the display queries; a bare school base gets
  // them for this one text.
  if (auto* vlm = dynamic_cast<TBaseXiVlm*>(base)) {
    vlm->RequetesVisuCalculMoyenne()->NoteEnTexte(note.Note, false, false, texteNote);
    description = vlm->RequetesVisuDevoir()->DescriptionDevoir(note.NumeroDevoir);
  } else {
    const TRequetesVisuCalculMoyenne notes;
    notes.NoteEnTexte(note.Note, false, false, texteNote);
    description =
        TRequetesVisuDevoir(base->XiDevoir(), base->RequetesVisuService()).DescriptionDevoir(note.NumeroDevoir);
  }
  AErreur = ErreurVerification(
      Format(LoadResString(rsVerifNoteSansClasseALaDate),
             {base->RequetesVisuEleve()->NomEleveDeNumero(note.NumeroEleve, MNP_Nom_Prenom), texteNote, description}));
}

void TVerificateurCoherenceDateDeNoteDEleve::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                      IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeNoteDEleve note;
  if (GetBaseXiTrv()->XiNoteDEleve()->TryLireArticle(ANumeroArticle, note) && !Type_Note::EstNoteNumerique(note.Note))
    // A refusal keeps the mark: it is reported again next time.
    AppelReussi([&] {
      IPtr<IServiceNoteDEleve> notes;
      ServiceTrv_NoteDEleve::ServiceNoteDEleve(FBaseXi->Services(), notes);
      notes->Supprimer(ANumeroArticle, false);
    });
  // What the services answered may have changed the memberships too.
  if (FClassesLues) FClassesLues->Oublier();
  AOptions->SetArret(true);
}

void TVerificateurClasseDeCoefficientGeneral::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                     IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeCoefficientGeneral coefficient;
  if (!base->XiCoefficientGeneral()->TryLireArticle(ANumeroArticle, coefficient)) return;
  if (coefficient.NumeroSimulation != 0) return;
  if (coefficient.NumeroClasse == 0 || !base->XiClasse()->ArticleExiste(coefficient.NumeroClasse))
    GenerationErreurStandard(LoadResString(rsVerifClasseDeCoefficientGeneral), ANumeroArticle, AErreur);
}

void TVerificateurValeurDeCoefficientGeneral::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                     IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeCoefficientGeneral coefficient;
  if (!GetBaseXiTrv()->XiCoefficientGeneral()->TryLireArticle(ANumeroArticle, coefficient)) return;
  if (!Type_Note::EstNoteRenseignee(coefficient.Coefficient))
    GenerationErreurStandard(LoadResString(rsVerifValeurDeCoefficientGeneral), ANumeroArticle, AErreur);
}

void TCorrecteurPeriodePrimaireDeRelationDevoirService::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  bool fait = false;
  try {
    auto* liens = TranstyperObjet<TXiRelationDevoirService_Base>(FXiObj);
    auto* base = TranstyperObjet<TBaseXiTrv>(FBaseXi);
    TypeRelationDevoirService lien;
    liens->LireArticle(ANumeroArticle, lien);
    uint32_t periode = lien.NumeroPeriodeNotationSecondaire;
    if (periode == 0) {
      TypeListeCardinal ouvertes;
      base->RequetesServiceNotation()->RelationsPeriodesNonClotureesDuService(lien.NumeroService, ouvertes);
      if (ouvertes.Count() == 0) throw Exception(LoadResString(rsVerifAucunePeriodeOuverteDuService));
      TypeRelationPeriodeNotationService relation;
      base->XiRelationPeriodeNotationService()->LireArticle(ouvertes.Element(0), relation);
      periode = relation.NumeroPeriodeNotation;
    }
    IPtr<IServiceRelationDevoirService> service;
    ServiceTrv_RelationDevoirService::ServiceRelationDevoirService(FBaseXi->Services(), service);
    service->ModifierPeriodePrincipale(ANumeroArticle, periode);
    fait = true;
  } catch (const std::exception&) {
    // The account says the period is still wrong; the link is as it was.
  }
  GenerationErreurStandard(LoadResString(fait ? rsVerifModificationEffectuee : rsVerifModificationImpossibleSeul),
                           ANumeroArticle, AErreur);
}

void EnregistrerVerificationsDevoirsNotes() {
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurRelationsDevoirServiceDeDevoir>(
      u"TVerificateurRelationsDevoirServiceDeDevoir");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurServiceRelationDevoirService>(
      u"TVerificateurServiceRelationDevoirService");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPeriodeNotationDeRelation>(
      u"TVerificateurPeriodeNotationDeRelation");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoherenceDateDeNoteDEleve>(
      u"TVerificateurCoherenceDateDeNoteDEleve");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurClasseDeCoefficientGeneral>(
      u"TVerificateurClasseDeCoefficientGeneral");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurValeurDeCoefficientGeneral>(
      u"TVerificateurValeurDeCoefficientGeneral");
  TRegistreVerification::DeclarerCorrecteur(
      u"TCorrecteurPeriodePrimaireDeRelationDevoirService", [](const Chaine& AChamp) {
        return IPtr<ICorrecteurArticle>(new TCorrecteurPeriodePrimaireDeRelationDevoirService(AChamp));
      });
}
