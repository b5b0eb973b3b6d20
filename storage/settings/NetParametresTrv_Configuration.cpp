#include "storage/settings/NetParametresTrv_Configuration.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_Impression.h"
#include "tables/settings/ParametresTrv_Propriete.h"

MK_DEFINIR_CLASSE(TNetParametresConfiguration, TNetParametresBaseTarvik, nullptr)

TNetParametresConfiguration::TNetParametresConfiguration(TNetBase* ANetBase, TParametresConfiguration* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresConfiguration), FBloc(AParametres) {}

void TNetParametresConfiguration::LireDebut(IFormatter* AFormatter) {
  FBloc->SetGestionParEleves(LireB(AFormatter));
  FBloc->SetAffichageRessourceEleve(static_cast<TypeGenreAffichageRessourceEleve>(LireC(AFormatter) & 0xFF));
  FBloc->SetRangRessourceEleve(LireI(AFormatter));
  FBloc->SetAfficherSequences(LireB(AFormatter));
  FBloc->SetDisciplineProfesseurAffichee(LireB(AFormatter));
  FBloc->SetCommentaireBase(LireT(AFormatter));
}

void TNetParametresConfiguration::LireSuspension(IFormatter* AFormatter) {
  VerifierCanary(AFormatter);
  TypeSuspensionImport suspension;
  suspension.DateFinSuspensionImport = LireD(AFormatter);
  for (TypeCreneauSuspensionImport& creneau : suspension.CreneauxSuspensionImport) {
    creneau.Active = LireB(AFormatter);
    creneau.HeureDebut = LireD(AFormatter);
    creneau.HeureFin = LireD(AFormatter);
  }
  VerifierCanary(AFormatter);
  FBloc->SetSuspensionImport(suspension);
}

void TNetParametresConfiguration::LireSuspensionBrute(IFormatter* AFormatter) {
  uint8_t octets[56];
  LireR(AFormatter, octets, sizeof(octets));
  TypeSuspensionImport suspension;
  suspension.DateFinSuspensionImport = LireNonAligne<double>(octets);
  for (int i = 0; i < 2; ++i) {
    const uint8_t* creneau = octets + 8 + 24 * i;
    suspension.CreneauxSuspensionImport[i].Active = Boolean::DepuisOctet(creneau[0]);
    suspension.CreneauxSuspensionImport[i].HeureDebut = LireNonAligne<double>(creneau + 8);
    suspension.CreneauxSuspensionImport[i].HeureFin = LireNonAligne<double>(creneau + 16);
  }
  FBloc->SetSuspensionImport(suspension);
}

void TNetParametresConfiguration::LireAncienneSuspension(IFormatter* AFormatter) {
  if (VersionAvant(11))
    LireSuspensionBrute(AFormatter);
  else
    LireSuspension(AFormatter);
}

void TNetParametresConfiguration::LireAncienServiceParDefaut(IFormatter* AFormatter) {
  LireServiceParDefaut(AFormatter, VersionAvant(11));
}

void TNetParametresConfiguration::LireRepas(IFormatter* AFormatter) {
  VerifierCanary(AFormatter);
  FBloc->SetActivationParGenreRepas(RepasMidi, LireB(AFormatter));
  FBloc->SetActivationParGenreRepas(RepasSoir, LireB(AFormatter));
  VerifierCanary(AFormatter);
}

void TNetParametresConfiguration::LireServiceParDefaut(IFormatter* AFormatter, bool ABrut) {
  uint8_t octets[11];
  if (ABrut) {
    LireR(AFormatter, octets, sizeof(octets));
  } else {
    VerifierCanary(AFormatter);
    for (uint8_t& octet : octets) octet = LireB(AFormatter).Octet;
    VerifierCanary(AFormatter);
  }
  TypeParametresServiceParDefaut service;
  Boolean* const champs[11] = {&service.AvecSousServices,
                               &service.AvecMoyennesSousServices,
                               &service.AvecMoyenneMatiere,
                               &service.AppreciationParSousService,
                               &service.ProfResponsable,
                               &service.AfficherProfServiceSansSousServices,
                               &service.AfficherProfServiceMonoEnseignant,
                               &service.ToutProfSurLigneResponsable,
                               &service.ProfSousMatiere,
                               &service.MatiereSousService,
                               &service.MatiereProfSurMemeLigne};
  for (int i = 0; i < 11; ++i) *champs[i] = Boolean::DepuisOctet(octets[i]);
  FBloc->SetParametresServiceParDefaut(service);
}

void TNetParametresConfiguration::LireDeconnexion(IFormatter* AFormatter) {
  VerifierCanary(AFormatter);
  TypeDeconnexionAutomatique deconnexion;
  deconnexion.ActivationDeconnexionAutomatique = LireB(AFormatter);
  deconnexion.DelaiDeconnexionAutomatique = LireC(AFormatter);
  VerifierCanary(AFormatter);
  FBloc->SetDeconnexionAutomatique(deconnexion);
}

void TNetParametresConfiguration::LirePeriodeDates(IFormatter* AFormatter) {
  const TDateTime premiere = LireD(AFormatter);
  const TDateTime seconde = LireD(AFormatter);
  GetBaseXiTrv()->ParametresPropriete()->SetPeriodeDates(premiere, seconde);
}

void TNetParametresConfiguration::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  if (Produit() == PMK_QEL && VersionAvant(20)) {
    LireDebut(AFormatter);
    TParametresImpression* impression = GetBaseXiTrv()->ParametresImpression();
    impression->SetImpressionAlarmeSurNombrePages(LireB(AFormatter));
    impression->SetImpressionSeuilAlarmeSurNombrePages(static_cast<uint32_t>(LireI(AFormatter)));
    return;
  }
  if (Produit() == PMK_VIRAMEL && VersionAvant(20)) {
    const bool avant12 = VersionAvant(12);
    FBloc->SetNomFichierDOS(LireB(AFormatter));
    FBloc->SetCompresserFichierDeNotes(LireB(AFormatter));
    FBloc->SetGestionFilieres(LireB(AFormatter));
    if (!avant12) FBloc->SetTailleMaxDocJointEtablissement(LireI(AFormatter));
    LirePeriodeDates(AFormatter);
    LireAncienneSuspension(AFormatter);
    FBloc->SetNumeroCourrier(LireC(AFormatter));
    FBloc->SetGestionEntrepriseActive(LireB(AFormatter));
    FBloc->SetGestionENTActive(LireB(AFormatter));
    FBloc->SetGestionAppelsNonFaits(LireB(AFormatter));
    LireRepas(AFormatter);
    LireAncienServiceParDefaut(AFormatter);
    LireDeconnexion(AFormatter);
    if (!avant12) FBloc->SetVerrouillerCDTVises(LireB(AFormatter));
    return;
  }
  LireDebut(AFormatter);
  TypeVerrouillageSemaines verrouillage;
  verrouillage.ClotureAutomatiqueSemaines = LireB(AFormatter);
  verrouillage.DomaineVerrouillageSemaines = TypeDomaine::DepuisImage(LireQ(AFormatter));
  FBloc->SetVerrouillageSemaines(verrouillage);
  FBloc->SetFichierRacineHTML(LireT(AFormatter));
  FBloc->SetNomFichierDOS(LireB(AFormatter));
  FBloc->SetCompresserFichierDeNotes(LireB(AFormatter));
  FBloc->SetGestionFilieres(LireB(AFormatter));
  FBloc->SetTailleMaxDocJointEtablissement(LireI(AFormatter));
  LireSuspension(AFormatter);
  FBloc->SetNumeroCourrier(LireC(AFormatter));
  FBloc->SetGestionEntrepriseActive(LireB(AFormatter));
  FBloc->SetGestionENTActive(LireB(AFormatter));
  FBloc->SetGestionAppelsNonFaits(LireB(AFormatter));
  LireRepas(AFormatter);
  LireServiceParDefaut(AFormatter, false);
  LireDeconnexion(AFormatter);
  FBloc->SetVerrouillerCDTVises(LireB(AFormatter));
  FBloc->SetSemainesCalendaires(LireB(AFormatter));
  if (VersionAvant(21)) return;
  FBloc->SetGestionB2I(LireB(AFormatter));
  FBloc->SetGestionECTS(LireB(AFormatter));
  FBloc->SetMiseAJourBrevet(LireB(AFormatter));
}

void TNetParametresConfiguration::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireB(AFormatter, FBloc->GetGestionParEleves());
  EcrireC(AFormatter, FBloc->GetGenreAffichageRessourceEleve());
  EcrireI(AFormatter, FBloc->GetRangRessourceEleve());
  EcrireB(AFormatter, FBloc->GetAfficherSequences());
  EcrireB(AFormatter, FBloc->GetDisciplineProfesseurAffichee());
  EcrireT(AFormatter, FBloc->GetCommentaireBase());
  EcrireB(AFormatter, FBloc->GetClotureAutomatiqueSemaines());
  EcrireQ(AFormatter, FBloc->GetDomaineVerrouillageSemaines().Image());
  EcrireT(AFormatter, FBloc->GetFichierRacineHTML());
  EcrireB(AFormatter, FBloc->GetNomFichierDOS());
  EcrireB(AFormatter, FBloc->GetCompresserFichierDeNotes());
  EcrireB(AFormatter, FBloc->GetGestionFilieres());
  EcrireI(AFormatter, FBloc->GetTailleMaxDocJointEtablissement());
  EcrireCanary(AFormatter);
  const TypeSuspensionImport& suspension = FBloc->GetSuspensionImport();
  EcrireD(AFormatter, suspension.DateFinSuspensionImport);
  for (const TypeCreneauSuspensionImport& creneau : suspension.CreneauxSuspensionImport) {
    EcrireB(AFormatter, creneau.Active);
    EcrireD(AFormatter, creneau.HeureDebut);
    EcrireD(AFormatter, creneau.HeureFin);
  }
  EcrireCanary(AFormatter);
  EcrireC(AFormatter, FBloc->GetNumeroCourrier());
  EcrireB(AFormatter, FBloc->GetGestionEntrepriseActive());
  EcrireB(AFormatter, FBloc->GetGestionENTActive());
  EcrireB(AFormatter, FBloc->GetGestionAppelsNonFaits());
  EcrireCanary(AFormatter);
  for (const Boolean activation : FBloc->GetActivationsParGenreRepas()) EcrireB(AFormatter, activation);
  EcrireCanary(AFormatter);
  EcrireCanary(AFormatter);
  const TypeParametresServiceParDefaut& service = FBloc->GetParametresServiceParDefaut();
  for (const Boolean valeur :
       {service.AvecSousServices, service.AvecMoyennesSousServices, service.AvecMoyenneMatiere,
        service.AppreciationParSousService, service.ProfResponsable, service.AfficherProfServiceSansSousServices,
        service.AfficherProfServiceMonoEnseignant, service.ToutProfSurLigneResponsable, service.ProfSousMatiere,
        service.MatiereSousService, service.MatiereProfSurMemeLigne})
    EcrireB(AFormatter, valeur);
  EcrireCanary(AFormatter);
  EcrireCanary(AFormatter);
  EcrireB(AFormatter, FBloc->GetActivationDeconnexionAutomatique());
  EcrireC(AFormatter, FBloc->GetDelaiDeconnexionAutomatique());
  EcrireCanary(AFormatter);
  EcrireB(AFormatter, FBloc->GetVerrouillerCDTVises());
  EcrireB(AFormatter, FBloc->GetSemainesCalendaires());
  EcrireB(AFormatter, FBloc->GetGestionB2I());
  EcrireB(AFormatter, FBloc->GetGestionECTS());
  EcrireB(AFormatter, FBloc->GetMiseAJourBrevet());
}
