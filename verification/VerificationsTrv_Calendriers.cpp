#include "verification/VerificationsTrv_Calendriers.h"

#include <algorithm>

#include "base/BaseXiTrv.h"
#include "datacore/XiClientServeur.h"
#include "foundation/AssociationCardinalDomaine.h"
#include "foundation/TypeEnsemble.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/RequetesVisu_EleveHistorique.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificateurTable.h"

MK_DEFINIR_CLASSE(TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDateDebutDeJourFerie, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDateFinDeJourFerie, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDateDebutEtFinDeJourFerie, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPasDAmenagementsALaSemaineSousJourFerie, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurNumerateurAlternance, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDomaineAlternance, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurChoixFrequenceAlternance, TVerificationArticleTrvCorrectionModificationAvecNumero,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut, TVerificationArticleTrv,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurEstPereHistorique, TVerificationArticleTrv, nullptr)

namespace {

// The text with the number written after it (each text carries its own spacing).
Chaine TexteNumeroCalendaire(const TResourceString& ATexte, uint32_t ANumero) {
  return LoadResString(ATexte) + UIntToStr(ANumero);
}

uint32_t PeriodeAnneeComplete(TBaseXiTrv* ABase) { return ABase->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete(); }

uint32_t AlternanceParDefaut(TBaseXiTrv* ABase) { return ABase->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide); }

Chaine TexteDomaine(const TypeDomaine& ADomaine) {
  Chaine texte;
  TStringReprDomaine().ToStringRepr(&ADomaine, texte);
  return texte;
}

}  // namespace

// ---- Calendars

bool TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier::RelationsAnneeCompletePresentes(
    TBaseXiTrv* ABase, uint32_t ACalendrier) {
  TXiRelationAlternancePeriodeCalendrierCalendrier* relations =
      ABase->XiRelationAlternancePeriodeCalendrierCalendrier();
  TXiAlternance* alternances = ABase->XiAlternance();
  const uint32_t annee = PeriodeAnneeComplete(ABase);
  if (relations->NumeroRelation(AlternanceParDefaut(ABase), annee, ACalendrier) == 0) return false;
  for (const TypeOrigineCreationAlternance origine : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
    const uint32_t alternance = alternances->NumeroAlternancePredefinie(origine);
    if (alternance == 0 || !alternances->ArticleExiste(alternance)) continue;
    TypeDomaine domaine;
    relations->DomaineDAlternance(alternance, domaine);
    if ((domaine == DomaineVide || domaine == DomaineComplet) &&
        relations->NumeroRelation(alternance, annee, ACalendrier) == 0)
      return false;
  }
  return true;
}

void TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier::Tester(uint32_t ANumeroArticle,
                                                                             IOptionsVerification*,
                                                                             IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (!RelationsAnneeCompletePresentes(GetBaseXiTrv(), ANumeroArticle))
    AErreur = ErreurVerification(TexteNumeroCalendaire(rsVerifRelationsAnneeCompleteManquantes, ANumeroArticle));
}

void TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier::Corriger(uint32_t ANumeroArticle,
                                                                               IOptionsVerification* AOptions,
                                                                               IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (PremiereCorrectionArticle(AOptions)) {
    // A refusal shows at the test that follows; the second pass ends it.
    AppelReussi([&] {
      IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> service;
      ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier::ServiceRelationAlternancePeriodeCalendrierCalendrier(
          FBaseXi->Services(), service);
      service->CreerAnnuellesCalendrier(ANumeroArticle);
    });
    AErreur = ErreurVerification(TexteNumeroCalendaire(rsVerifCorrectionRelationsAnneeComplete, ANumeroArticle));
    return;
  }
  AOptions->SetArret(true);
  if (!RelationsAnneeCompletePresentes(GetBaseXiTrv(), ANumeroArticle))
    AErreur = ErreurVerification(LoadResString(rsVerifCreationRelationsAnneeCompleteImpossible));
}

void VerificateurTrv_Calendrier::VerifierRelationsOKAvecAnneeComplete(TBaseXi* ABaseXi, IPtr<IErreur>& AErreurMere) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ABaseXi);
  TVerificateurTable::CorrigerUnitaire(ABaseXi, base->XiCalendrier(), u"TVerificateurCalendrier", nullptr, AErreurMere,
                                       {new TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier()});
}

// ---- Calendar periods

void TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier::Tester(uint32_t ANumeroArticle,
                                                                           IOptionsVerification*,
                                                                           IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  if (ANumeroArticle == PeriodeAnneeComplete(base)) return;
  if (base->XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosCalendriersDePeriode(ANumeroArticle).Length() ==
      0)
    AErreur = ErreurVerification(TexteNumeroCalendaire(rsVerifPeriodeCalendrierSansCalendrier, ANumeroArticle));
}

void TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire::Tester(uint32_t ANumeroArticle,
                                                                             IOptionsVerification*,
                                                                             IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  if (ANumeroArticle == PeriodeAnneeComplete(base)) return;
  TypePeriodeCalendrier periode;
  base->XiPeriodeCalendrier()->LireArticle(ANumeroArticle, periode);
  if (!((periode.DomainePeriode - base->ParametresAnnee()->GetDomaineAnnee()) == DomaineVide))
    AErreur = ErreurVerification(TexteNumeroCalendaire(rsVerifPeriodeCalendrierHorsAnnee, ANumeroArticle));
}

// ---- Public holidays

namespace {

// Within the 365 days from the year's first date (date-times compared).
bool DansLAnnee(TBaseXiTrv* ABase, TDateTime ADate) {
  const TDateTime premiere = ABase->ParametresAnnee()->GetPremiereDate();
  return premiere <= ADate && ADate <= premiere + 364;
}

}  // namespace

void TVerificateurDateDebutDeJourFerie::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeJourFerie ferie;
  TranstyperObjet<TXiJourFerie>(FXiObj)->LireArticle(ANumeroArticle, ferie);
  if (!DansLAnnee(GetBaseXiTrv(), ferie.DateDebut))
    AErreur = ErreurVerification(TexteNumeroCalendaire(rsVerifDateDebutDeJourFerie, ANumeroArticle));
}

void TVerificateurDateFinDeJourFerie::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeJourFerie ferie;
  TranstyperObjet<TXiJourFerie>(FXiObj)->LireArticle(ANumeroArticle, ferie);
  if (!DansLAnnee(GetBaseXiTrv(), ferie.DateFin))
    AErreur = ErreurVerification(TexteNumeroCalendaire(rsVerifDateFinDeJourFerie, ANumeroArticle));
}

void TVerificateurDateDebutEtFinDeJourFerie::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeJourFerie ferie;
  TranstyperObjet<TXiJourFerie>(FXiObj)->LireArticle(ANumeroArticle, ferie);
  if (ferie.DateDebut > ferie.DateFin)
    AErreur = ErreurVerification(TexteNumeroCalendaire(rsVerifDatesDeJourFerie, ANumeroArticle));
}

TVerificateurPasDAmenagementsALaSemaineSousJourFerie::TVerificateurPasDAmenagementsALaSemaineSousJourFerie() = default;
TVerificateurPasDAmenagementsALaSemaineSousJourFerie::~TVerificateurPasDAmenagementsALaSemaineSousJourFerie() = default;

void TVerificateurPasDAmenagementsALaSemaineSousJourFerie::Tester(uint32_t, IOptionsVerification*,
                                                                  IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (!FAnnulationsSousFerie) FAnnulationsSousFerie = std::make_unique<TAssociationCardinalDomaine>();
}

void VerificateurTrv_JourFerie::VerifierJoursFeriesDansAnneeScolaire(TBaseXi* ABaseXi, IPtr<IErreur>& AErreurMere) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ABaseXi);
  TVerificateurTable::CorrigerUnitaire(
      ABaseXi, base->XiJourFerie(), u"TVerificateurJourFerie", nullptr, AErreurMere,
      {new TVerificateurDateDebutDeJourFerie(), new TVerificateurDateFinDeJourFerie()});
}

// ---- Alternances

void TVerificateurNumerateurAlternance::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeAlternance alternance;
  TranstyperObjet<TXiAlternance>(FXiObj)->LireArticle(ANumeroArticle, alternance);
  if (alternance.Numerateur > GetBaseXiTrv()->ParametresAnnee()->GetNombreSemaines())
    AErreur = ErreurVerification(TexteNumeroCalendaire(rsVerifNumerateurAlternance, ANumeroArticle));
}

void TVerificateurNumerateurAlternance::CorrigerArticle(void* ARecord) {
  static_cast<TypeAlternance*>(ARecord)->Numerateur = GetBaseXiTrv()->ParametresAnnee()->GetNombreSemaines();
}

void TVerificateurDomaineAlternance::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeAlternance alternance;
  TranstyperObjet<TXiAlternance>(FXiObj)->LireArticle(ANumeroArticle, alternance);
  FDomaineAlternance = DomaineVide;
  if (!alternance.Code.empty())
    GetBaseXiTrv()->XiRelationAlternancePeriodeCalendrierCalendrier()->DomaineDAlternance(ANumeroArticle,
                                                                                          FDomaineAlternance);
  if (alternance.DomaineAlternance == FDomaineAlternance) return;
  AErreur = ErreurVerification(Format(
      LoadResString(rsVerifDomaineAlternance),
      {ANumeroArticle, alternance.Code, TexteDomaine(alternance.DomaineAlternance), TexteDomaine(FDomaineAlternance)}));
}

void TVerificateurDomaineAlternance::CorrigerArticle(void* ARecord) {
  static_cast<TypeAlternance*>(ARecord)->DomaineAlternance = FDomaineAlternance;
}

Chaine TexteChoixFrequence(TypeChoixFrequencePlace AChoix) {
  Chaine texte = u"[";
  bool premier = true;
  for (const auto& [frequence, nom] :
       {std::pair{TypeFrequencePlace::H, u"H"}, std::pair{TypeFrequencePlace::QZ1, u"Qz1"},
        std::pair{TypeFrequencePlace::QZ2, u"Qz2"}}) {
    if (!AChoix.Contient(frequence)) continue;
    if (!premier) texte += u",";
    texte += nom;
    premier = false;
  }
  return texte + u"]";
}

bool TVerificateurChoixFrequenceAlternance::EstLieeAAnnee(uint32_t AAlternance) const {
  TBaseXiTrv* base = GetBaseXiTrv();
  return base->XiRelationAlternancePeriodeCalendrierCalendrier()->NumeroRelation(AAlternance,
                                                                                 PeriodeAnneeComplete(base), 0) != 0;
}

TypeChoixFrequencePlace TVerificateurChoixFrequenceAlternance::ChoixAttendu(uint32_t AAlternance, bool ALiee) const {
  TXiAlternance* alternances = GetBaseXiTrv()->XiAlternance();
  if (ALiee && AAlternance != 0) {
    if (AAlternance == alternances->NumeroAlternancePredefinie(OCA_Pre_Q))
      return TypeChoixFrequencePlace{TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2};
    if (AAlternance == alternances->NumeroAlternancePredefinie(OCA_Pre_Q1))
      return TypeChoixFrequencePlace{TypeFrequencePlace::QZ1};
    if (AAlternance == alternances->NumeroAlternancePredefinie(OCA_Pre_Q2))
      return TypeChoixFrequencePlace{TypeFrequencePlace::QZ2};
  }
  return TypeChoixFrequencePlace{TypeFrequencePlace::H};
}

void TVerificateurChoixFrequenceAlternance::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                   IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeAlternance alternance;
  TranstyperObjet<TXiAlternance>(FXiObj)->LireArticle(ANumeroArticle, alternance);
  TXiAlternance* alternances = GetBaseXiTrv()->XiAlternance();
  const bool quinzaine = ANumeroArticle == alternances->NumeroAlternancePredefinie(OCA_Pre_Q) ||
                         ANumeroArticle == alternances->NumeroAlternancePredefinie(OCA_Pre_Q1) ||
                         ANumeroArticle == alternances->NumeroAlternancePredefinie(OCA_Pre_Q2);
  FAlternanceLieeAAnnee = quinzaine ? EstLieeAAnnee(ANumeroArticle) : true;
  const TypeChoixFrequencePlace attendu = ChoixAttendu(ANumeroArticle, FAlternanceLieeAAnnee);
  if (alternance.ChoixFrequence == attendu) return;
  AErreur = ErreurVerification(Format(
      LoadResString(rsVerifChoixFrequenceAlternance),
      {ANumeroArticle, alternance.Code, TexteChoixFrequence(alternance.ChoixFrequence), TexteChoixFrequence(attendu)}));
}

bool TVerificateurChoixFrequenceAlternance::CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) {
  static_cast<TypeAlternance*>(ARecord)->ChoixFrequence = ChoixAttendu(ANumeroArticle, FAlternanceLieeAAnnee);
  return true;
}

// ---- Links (alternance, period, calendar)

bool VerificateurTrv_RelationAlternancePeriodeCalendrierCalendrier::CreerRelationAlternanceParDefaut(
    TBaseXi* ABaseXi, TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance, uint32_t APeriode,
    uint32_t ACalendrier) {
  uint32_t numero = 0;
  if (!AppelReussi([&] {
        IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> service;
        ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier::ServiceRelationAlternancePeriodeCalendrierCalendrier(
            ABaseXi->Services(), service);
        service->Creer(AOrigine, AAlternance, APeriode, ACalendrier, numero);
      }))
    return false;
  return TranstyperObjet<TBaseXiTrv>(ABaseXi)->XiRelationAlternancePeriodeCalendrierCalendrier()->ArticleExiste(numero);
}

bool VerificateurTrv_RelationAlternancePeriodeCalendrierCalendrier::SupprimerRelationAlternance(TBaseXi* ABaseXi,
                                                                                                uint32_t ARelation) {
  return AppelReussi([&] {
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> service;
    ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier::ServiceRelationAlternancePeriodeCalendrierCalendrier(
        ABaseXi->Services(), service);
    service->Supprimer(ARelation);
  });
}

bool VerificateurTrv_RelationAlternancePeriodeCalendrierCalendrier::SupprimerRelationAlternanceAvecMessage(
    TBaseXi* ABaseXi, uint32_t ARelation, IPtr<IErreur>& AErreur) {
  const bool supprimee = SupprimerRelationAlternance(ABaseXi, ARelation);
  ErreurVerificationNumerotee(
      supprimee ? rsVerifSuppressionRelationAlternance : rsVerifSuppressionRelationAlternanceImpossible, ARelation,
      AErreur);
  return supprimee;
}

void TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut::Tester(uint32_t ANumeroArticle,
                                                                                         IOptionsVerification*,
                                                                                         IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationAlternancePeriodeCalendrierCalendrier relation;
  auto* relations = TranstyperObjet<TXiRelationAlternancePeriodeCalendrierCalendrier>(FXiObj);
  relations->LireArticle(ANumeroArticle, relation);
  if (relations->NumeroRelationAlternanceCalendrierPeriode(
          AlternanceParDefaut(GetBaseXiTrv()), relation.NumeroCalendrier, relation.NumeroPeriodeCalendrier) != 0)
    return;
  AErreur =
      ErreurVerification(TexteNumeroCalendaire(rsVerifPeriodeNonLieeParDefaut, relation.NumeroPeriodeCalendrier) +
                         TexteNumeroCalendaire(rsVerifPeriodeNonLieeParDefautCalendrier, relation.NumeroCalendrier) +
                         LoadResString(rsVerifPeriodeNonLieeParDefautFin));
}

void TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut::Corriger(
    uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  namespace Liens = VerificateurTrv_RelationAlternancePeriodeCalendrierCalendrier;
  if (PremiereCorrectionArticle(AOptions)) {
    TypeRelationAlternancePeriodeCalendrierCalendrier relation;
    TranstyperObjet<TXiRelationAlternancePeriodeCalendrierCalendrier>(FXiObj)->LireArticle(ANumeroArticle, relation);
    TBaseXiTrv* base = GetBaseXiTrv();
    const TypeOrigineCreationRAPCC origine = relation.NumeroPeriodeCalendrier != PeriodeAnneeComplete(base)
                                                 ? OCRAPCC_Pre_AltVidePeriode
                                             : relation.NumeroCalendrier != 0 ? OCRAPCC_Pre_AltVidePeAnnuelle
                                                                              : OCRAPCC_Vide;
    // Its answer shows at the test that follows.
    Liens::CreerRelationAlternanceParDefaut(FBaseXi, origine, AlternanceParDefaut(base),
                                            relation.NumeroPeriodeCalendrier, relation.NumeroCalendrier);
    AErreur = ErreurVerification(TexteNumeroCalendaire(rsVerifCorrectionLienParDefaut, ANumeroArticle));
    return;
  }
  AOptions->SetArret(true);
  Liens::SupprimerRelationAlternanceAvecMessage(FBaseXi, ANumeroArticle, AErreur);
}

// ---- History rows

bool ServiceTrv_HistoriqueVerification::ModifierHistorique(TBaseXi* ABaseXi, uint32_t AHistorique,
                                                           const void* AHistoriqueRecord) {
  TypeHistorique historique = *static_cast<const TypeHistorique*>(AHistoriqueRecord);
  return AppelReussi([&] {
    IPtr<IServiceHistorique> service;
    ServiceTrv_Historique::ServiceHistorique(ABaseXi->Services(), service);
    service->Modifier(AHistorique, historique);
  });
}

bool ServiceTrv_HistoriqueVerification::ModifierIdentPereHistorique(TBaseXi* ABaseXi, uint32_t AHistorique,
                                                                    uint32_t AIdentPere) {
  return AppelReussi([&] {
    IPtr<IServiceHistorique> service;
    ServiceTrv_Historique::ServiceHistorique(ABaseXi->Services(), service);
    service->ModifierIdentPere(AHistorique, AIdentPere);
  });
}

TypeNote TVerificateurEstPereHistorique::MoyennePonderee(const TRequetesCalculMoyenne& ARequetes, TypeNote ANote1,
                                                         TypeNote ACoefficient1, TypeNote ANote2,
                                                         TypeNote ACoefficient2) {
  TypeTableauDeNotes notes;
  const TypeNote bareme = ARequetes.BaremeParDefaut();
  ARequetes.AjouterNote(ANote1, ACoefficient1, false, false, false, bareme, false, notes);
  ARequetes.AjouterNote(ANote2, ACoefficient2, false, false, false, bareme, false, notes);
  return ARequetes.CalculerMoyenne(notes, true, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                   Type_Arrondi::TypeArrondi::PasDArrondi);
}

namespace {

// "matiere %s /%s" with the subject's code and label; empty when it cannot
// be read.
Chaine TexteMatiereHistorique(TBaseXiTrv* ABase, const TypeHistorique& AHistorique) {
  const TypeMatiere* matiere = RecordSiExiste(*ABase->XiMatiere(), AHistorique.NumeroMatiere);
  return matiere != nullptr ? Format(LoadResString(rsVerifMatiereDHistorique), {matiere->Code, matiere->Libelle})
                            : Chaine();
}

// The pupil's name (surname then first name): "élève %s*" for a pupil of a
// past year (empty when that row cannot be read), "élève %s " otherwise.
Chaine TexteEleveHistorique(TBaseXiTrv* ABase, const TypeHistorique& AHistorique) {
  if (AHistorique.GenreEleveHistorique == EH_EleveHistorique) {
    const TypeEleveHistorique* eleve = RecordSiExiste(*ABase->XiEleveHistorique(), AHistorique.NumeroEleve);
    return eleve != nullptr ? Format(LoadResString(rsVerifEleveHistoriqueDHistorique),
                                     {ABase->RequetesVisuEleveHistorique()->NomSelonMode(*eleve, MNP_Nom_Prenom)})
                            : Chaine();
  }
  return Format(LoadResString(rsVerifEleveDHistorique),
                {ABase->RequetesVisuEleve()->NomEleveDeNumero(AHistorique.NumeroEleve, MNP_Nom_Prenom)});
}

// The row's father flag disagrees with its fathership.
bool EstPereIncoherent(TBaseXiTrv* ABase, uint32_t ANumero, const TypeHistorique& AHistorique) {
  if (AHistorique.EstPere) return AHistorique.IdentHistoriquePere != AHistorique.Ident;
  if (AHistorique.IdentHistoriquePere == AHistorique.Ident) return true;
  TCardinalDynArray fils;
  ABase->XiHistorique()->NumerosDetailsHistorique(ANumero, fils);
  return fils.Length() > 0;
}

// A weight of AOccurrence as a mark value (256 stands for 1).
TypeNote CoefficientDOccurrence(uint32_t AOccurrence) {
  return Type_Note::ConstruireNote(static_cast<uint8_t>(std::min<uint32_t>(AOccurrence, 255)), 0);
}

}  // namespace

void TVerificateurEstPereHistorique::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  const TypeHistorique* historique = RecordSiExiste(*base->XiHistorique(), ANumeroArticle);
  if (historique == nullptr || !EstPereIncoherent(base, ANumeroArticle, *historique)) return;
  GenerationErreurStandard(
      Format(LoadResString(rsVerifEstPereHistorique),
             {historique->Annee, TexteMatiereHistorique(base, *historique), TexteEleveHistorique(base, *historique)}),
      ANumeroArticle, AErreur);
}

void TVerificateurEstPereHistorique::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                              IPtr<IErreur>& AErreur) {
  AErreur.reset();
  // One repair per row: a row that still fails afterwards is reported once
  // and the verification goes on with the next one.
  if (!PremiereCorrectionArticle(AOptions)) {
    TerminerArticle(AOptions);
    return;
  }
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiHistorique* historiques = base->XiHistorique();
  TypeHistorique h;
  if (!historiques->TryLireArticle(ANumeroArticle, h) || !historiques->ArticleExiste(ANumeroArticle)) {
    TerminerArticle(AOptions);
    return;
  }
  TypeEnsembleCardinal rattaches;
  {
    TCardinalDynArray fils;
    historiques->NumerosDetailsHistorique(ANumeroArticle, fils);
    for (int32_t i = 0; i < fils.Length(); ++i) rattaches.Ajouter(fils[i]);
  }
  // The father: the first row of the year, in the key's order, of the same
  // level, pupil and subject that is a father.
  uint32_t numeroPere = 0;
  TypeHistorique pere;
  {
    TCardinalDynArray annee;
    historiques->NumerosHistoriquesDAnnee(h.Annee, true, annee);
    for (int32_t i = 0; i < annee.Length() && numeroPere == 0; ++i) {
      const TypeHistorique* candidat = RecordSiExiste(*historiques, annee[i]);
      if (candidat != nullptr && candidat->EstPere && candidat->NumeroNiveau == h.NumeroNiveau &&
          candidat->GenreEleveHistorique == h.GenreEleveHistorique && candidat->NumeroEleve == h.NumeroEleve &&
          candidat->NumeroMetaMatiere == h.NumeroMetaMatiere) {
        numeroPere = annee[i];
        pere = *candidat;
      }
    }
  }
  if (numeroPere == 0) {
    // Nothing to attach it to: the fault stays as reported.
    TerminerArticle(AOptions);
    return;
  }
  // The father's own flags as the table holds them after a write of that
  // row (it may be the row corrected).
  const auto relirePere = [&] {
    if (const TypeHistorique* lu = RecordSiExiste(*historiques, numeroPere)) {
      pere.IdentHistoriquePere = lu->IdentHistoriquePere;
      pere.EstPere = lu->EstPere;
    }
  };
  Chaine message;
  h.IdentHistoriquePere = pere.Ident;
  if (ServiceTrv_HistoriqueVerification::ModifierHistorique(FBaseXi, ANumeroArticle, &h)) {
    rattaches.Ajouter(ANumeroArticle);
    message = Format(LoadResString(rsVerifCorrectionEstPereHistorique),
                     {ANumeroArticle, h.Annee, TexteMatiereHistorique(base, h)});
    if (ANumeroArticle == numeroPere) relirePere();
  }
  const TRequetesCalculMoyenne& moyennes = *base->RequetesCalculMoyenne();
  const TDynArray<uint32_t> numeros = rattaches.VersTableau();
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    const uint32_t numeroX = numeros[i];
    TypeHistorique x;
    if (!historiques->ArticleExiste(numeroX)) continue;
    historiques->LireArticle(numeroX, x);
    if (ServiceTrv_HistoriqueVerification::ModifierIdentPereHistorique(FBaseXi, numeroX, pere.Ident)) {
      if (numeroX == numeroPere) relirePere();
      pere.MoyenneEleve = MoyennePonderee(moyennes, x.MoyenneEleve, CoefficientDOccurrence(x.Occurrence),
                                          pere.MoyenneEleve, cNoteCoefficientNeutre);
    }
    pere.MoyenneClasse = MoyennePonderee(moyennes, x.MoyenneClasse, CoefficientDOccurrence(x.Occurrence),
                                         pere.MoyenneClasse, cNoteCoefficientNeutre);
    if (pere.NumeroMatiere != 0 && pere.NumeroMatiere != x.NumeroMatiere) pere.NumeroMatiere = 0;
    if (pere.NumeroMatiere != 0 && (pere.NumeroProfesseur != x.NumeroProfesseur ||
                                    pere.GenreProfesseurHistorique != x.GenreProfesseurHistorique)) {
      pere.NumeroProfesseur = 0;
      pere.GenreProfesseurHistorique = PH_Professeur;
    }
    if (pere.NumeroClasse != 0 && pere.NumeroClasse != x.NumeroClasse) pere.NumeroClasse = 0;
    if (ServiceTrv_HistoriqueVerification::ModifierHistorique(FBaseXi, numeroPere, &pere))
      message = Format(LoadResString(rsVerifRattachementEstPereHistorique), {message, numeroX, numeroPere, pere.Annee});
  }
  GenerationErreurStandard(message, ANumeroArticle, AErreur);
  // Tested again at once: a row the repair did not mend is reported once,
  // not once more per pass.
  IPtr<IErreur> encore;
  Tester(ANumeroArticle, AOptions, encore);
  if (encore) TerminerArticle(AOptions);
}

void EnregistrerVerificationsCalendriers() {
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier>(
      u"TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier>(
      u"TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire>(
      u"TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDateDebutDeJourFerie>(
      u"TVerificateurDateDebutDeJourFerie");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDateFinDeJourFerie>(
      u"TVerificateurDateFinDeJourFerie");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDateDebutEtFinDeJourFerie>(
      u"TVerificateurDateDebutEtFinDeJourFerie");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPasDAmenagementsALaSemaineSousJourFerie>(
      u"TVerificateurPasDAmenagementsALaSemaineSousJourFerie");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurNumerateurAlternance>(
      u"TVerificateurNumerateurAlternance");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDomaineAlternance>(
      u"TVerificateurDomaineAlternance");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurChoixFrequenceAlternance>(
      u"TVerificateurChoixFrequenceAlternance");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut>(
      u"TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurEstPereHistorique>(
      u"TVerificateurEstPereHistorique");
}
