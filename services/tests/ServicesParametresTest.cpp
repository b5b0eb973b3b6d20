// The settings services on a small school base whose parameter blocks keep
// their stored groups (so that a rolled-back transaction restores them):
// registration and masks; every forwarding method reaching its block's
// setter with its arguments (one table, read back from the block); the
// groups written whole (unknown-reason templates, relaxation records, the
// seven appreciation lengths, part naming); the page threshold of 0; the
// identity pictures; and the changes that rework other rows, each in one
// transaction: open absences (profiles and absences through recording
// doubles whose action has the callee's effect), the telephone prefix (the
// contact service real) and the general average on report-card models.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "foundation/FluxSerialisable.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/structure/ImplServiceTrv_Parametres.h"
#include "services/structure/ImplServiceTrv_ParametresCascades.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/communication/TableCP_Entete.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/settings/ParametresTrv_Brevet.h"
#include "tables/settings/ParametresTrv_Calculateur.h"
#include "tables/settings/ParametresTrv_Contact.h"
#include "tables/settings/ParametresTrv_DEP.h"
#include "tables/settings/ParametresTrv_ExportNotanet.h"
#include "tables/settings/ParametresTrv_GEP.h"
#include "tables/settings/ParametresTrv_Identite.h"
#include "tables/settings/ParametresTrv_Impression.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_Ressources.h"
#include "tables/settings/ParametresTrv_Statistiques.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/communication/TableTrv_SMSType.h"

namespace ServicesParametresTest {

using namespace ResultatsServicesEssai;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;

std::string B(bool AValeur) { return AValeur ? "1" : "0"; }
std::string N(int64_t AValeur) { return std::to_string(AValeur); }
std::string T(const Chaine& ATexte) { return VersUtf8(ATexte); }
template <class TEns>
std::string E(const TEns& AEnsemble, const TTypeInfo& AType) {
  return TDoublesServices::Valeur(&AEnsemble, &AType);
}
std::string Assouplissement(const TypeAssouplissement& A) {
  return B(A.Actif) + "," + N(A.NbViolations) + "," + N(A.Seuil1) + "," + N(A.Seuil2);
}

// Refuses every change of one row of its table (a failing write).
class THookRefusEssai final : public THookXi {
 public:
  THookRefusEssai(TXi* AXi, uint32_t ANumero) : THookXi(AXi), FNumero(ANumero) {}
  bool AvantModification(uint32_t ANumero, const void*, const void*) override { return ANumero != FNumero; }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  uint32_t FNumero;
};

class Parametres : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    Essai.RecenserParametres();
    TListeProxiesServicesInvocables* liste = Essai.Liste();
    TBaseXi* base = &Essai.Base();
    TNetBase* net = Essai.NetBase();
    CreerService<TServiceCoordonnees>(liste, base, net);
    CreerService<TServiceParametresAbsenceEleve>(liste, base, net);
    CreerService<TServiceParametresBrevet>(liste, base, net);
    CreerService<TServiceParametresCalculateur>(liste, base, net);
    CreerService<TServiceParametresContact>(liste, base, net);
    CreerService<TServiceParametresDEP>(liste, base, net);
    CreerService<TServiceParametresExportNotanet>(liste, base, net);
    CreerService<TServiceParametresGEP>(liste, base, net);
    CreerService<TServiceParametresIdentite>(liste, base, net);
    CreerService<TServiceParametresImpression>(liste, base, net);
    CreerService<TServiceParametresLibelle>(liste, base, net);
    CreerService<TServiceParametresNotation>(liste, base, net);
    CreerService<TServiceParametresPrevisionnel>(liste, base, net);
    CreerService<TServiceParametresPropriete>(liste, base, net);
    CreerService<TServiceParametresRessources>(liste, base, net);
    CreerService<TServiceParametresStatistiques>(liste, base, net);
    ServiceTrv_ParametresAbsence::ServiceParametresAbsence(liste, Absence);
    ServiceTrv_ParametresBrevet::ServiceParametresBrevet(liste, Brevet);
    ServiceTrv_ParametresCalculateur::ServiceParametresCalculateur(liste, Calculateur);
    ServiceTrv_ParametresContact::ServiceParametresContact(liste, Contact);
    ServiceTrv_ParametresDEP::ServiceParametresDEP(liste, DEP);
    ServiceTrv_ParametresExportNotanet::ServiceParametresExportNotanet(liste, ExportNotanet);
    ServiceTrv_ParametresGEP::ServiceParametresGEP(liste, GEP);
    ServiceTrv_ParametresIdentite::ServiceParametresIdentite(liste, Identite);
    ServiceTrv_ParametresImpression::ServiceParametresImpression(liste, Impression);
    ServiceTrv_ParametresLibelle::ServiceParametresLibelle(liste, Libelle);
    ServiceTrv_ParametresNotation::ServiceParametresNotation(liste, Notation);
    ServiceTrv_ParametresPrevisionnels::ServiceParametresPrevisionnel(liste, Previsionnel);
    ServiceTrv_ParametresPropriete::ServiceParametresPropriete(liste, Propriete);
    ServiceTrv_ParametresRessources::ServiceParametresRessources(liste, Ressources);
    ServiceTrv_ParametresStatistiques::ServiceParametresStatistiques(liste, Statistiques);
  }
  void TearDown() override {
    Absence.reset();
    Brevet.reset();
    Calculateur.reset();
    Contact.reset();
    DEP.reset();
    ExportNotanet.reset();
    GEP.reset();
    Identite.reset();
    Impression.reset();
    Libelle.reset();
    Notation.reset();
    Previsionnel.reset();
    Propriete.reset();
    Ressources.reset();
    Statistiques.reset();
  }

  TBaseXiTrv& X() const { return Essai.Base(); }

  TBaseServicesEssai Essai;
  TDoublesServices Doubles{Essai.Liste()};
  IPtr<IServiceParametresAbsence> Absence;
  IPtr<IServiceParametresBrevet> Brevet;
  IPtr<IServiceParametresCalculateur> Calculateur;
  IPtr<IServiceParametresContact> Contact;
  IPtr<IServiceParametresDEP> DEP;
  IPtr<IServiceParametresExportNotanet> ExportNotanet;
  IPtr<IServiceParametresGEP> GEP;
  IPtr<IServiceParametresIdentite> Identite;
  IPtr<IServiceParametresImpression> Impression;
  IPtr<IServiceParametresLibelle> Libelle;
  IPtr<IServiceParametresNotation> Notation;
  IPtr<IServiceParametresPrevisionnel> Previsionnel;
  IPtr<IServiceParametresPropriete> Propriete;
  IPtr<IServiceParametresRessources> Ressources;
  IPtr<IServiceParametresStatistiques> Statistiques;
};

TEST_F(Parametres, EnregistresSousLeurGuidAvecLeurMasque) {
  const struct {
    TGUID Guid;
    int32_t Masque;
  } cas[] = {
      {IServiceParametresAbsence::IID, 10},     {IServiceParametresBrevet::IID, 10},
      {IServiceParametresCalculateur::IID, 10}, {IServiceParametresContact::IID, 10},
      {IServiceParametresDEP::IID, 10},         {IServiceParametresExportNotanet::IID, 10},
      {IServiceParametresGEP::IID, 10},         {IServiceParametresIdentite::IID, 10},
      {IServiceParametresImpression::IID, 10},  {IServiceParametresLibelle::IID, 10},
      {IServiceParametresNotation::IID, 8},     {IServiceParametresPrevisionnel::IID, 10},
      {IServiceParametresPropriete::IID, 10},   {IServiceParametresRessources::IID, 10},
      {IServiceParametresStatistiques::IID, 10},
  };
  for (const auto& c : cas) {
    const IPtr<IProxyServiceInvocable> proxy =
        Supports<IProxyServiceInvocable>(Essai.Liste()->Proxy(c.Guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), c.Masque);
  }
  EXPECT_TRUE(dynamic_cast<TServiceParametresNotation*>(Notation.get()));
  EXPECT_TRUE(dynamic_cast<TServiceParametresAbsenceEleve*>(Absence.get()));
}

// Each forwarding method, in turn on one base, reaches its setter with its
// arguments: the block's value read back changes from what it was to what
// the call gave.
TEST_F(Parametres, ChaqueMethodeAtteintSonSetterAvecSesArguments) {
  TBaseXiTrv& x = X();
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  const TypeOptionsSecondairesEtalementCours etalement = pays.OptionsSecondairesEtalementCours;
  const TDateTime neufHeures = 9.0 / 24;
  const uint32_t seuilA2 = x.ParametresBrevet()->GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2);
  const bool repartition = !x.ParametresCalculateur()->GetRepartitionServicesDP();
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    std::function<std::string()> Valeur;
    std::string Attendue;
  };
  const TCas cas[] = {
      // pupils' absences
      {"DemiJourneeBruteBulletin", [&] { Absence->ModifierDemiJourneeBruteBulletin(false); },
       [&] { return B(x.ParametresAbsenceEleve()->GetDemiJourneeBruteBulletin()); }, "0"},
      {"ReglementAbsenceAuto", [&] { Absence->ModifierReglementAbsenceAuto(true); },
       [&] { return B(x.ParametresAbsenceEleve()->GetReglementAbsenceAuto()); }, "1"},
      {"PriseEnCompteCoursCalculDansDJ", [&] { Absence->ModifierPriseEnCompteCoursCalculDansDJ(true); },
       [&] { return B(x.ParametresAbsenceEleve()->GetPriseEnCompteCoursCalculDansDJ()); }, "1"},
      {"DureeRetardDefaut", [&] { Absence->ModifierDureeRetardDefaut(12); },
       [&] { return N(x.ParametresAbsenceEleve()->GetDureeRetardDefaut()); }, "12"},
      {"AutorisationProfASupprimerAbsenceVS", [&] { Absence->ModifierAutorisationProfASupprimerAbsenceVS(true); },
       [&] { return B(x.ParametresAbsenceEleve()->GetAutorisationProfASupprimerAbsenceVS()); }, "1"},
      {"SaisieAbsDElevesEnStageAutorise", [&] { Absence->ModifierSaisieAbsDElevesEnStageAutorise(true); },
       [&] { return B(x.ParametresAbsenceEleve()->GetSaisieAbsDElevesEnStageAutorise()); }, "1"},
      {"PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ",
       [&] { Absence->ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true); },
       [&] { return B(x.ParametresAbsenceEleve()->GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJEnregistree()); },
       "1"},
      // exam certificate
      {"ArrondiGeneral", [&] { Brevet->ModifierArrondiGeneral(Type_Arrondi::TypeArrondi::PointLePlusProche); },
       [&] { return N(static_cast<int>(x.ParametresBrevet()->GetArrondiGeneral())); }, "5"},
      {"SeuilAffectationMaitrise", [&] { Brevet->ModifierSeuilAffectationMaitrise(Aff_Auto_Avis, 14); },
       [&] {
         return N(x.ParametresBrevet()->GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2)) + "," +
                N(x.ParametresBrevet()->GetSeuilAffectationMaitrise(Aff_Auto_Avis));
       },
       N(seuilA2) + ",14"},
      {"MasquerMatiereHistoireDesArts", [&] { Brevet->ModifierMasquerMatiereHistoireDesArts(true); },
       [&] { return B(x.ParametresBrevet()->GetMasquerMatiereHistoireDesArts()); }, "1"},
      // timetable solver
      {"OptionCalcul", [&] { Calculateur->ModifierOptionCalcul(TypeGenreOption::TrouProf, 77); },
       [&] { return N(x.ParametresCalculateur()->GetOptionCalcul(TypeGenreOption::TrouProf)); }, "77"},
      {"OptionMultiCalcul", [&] { Calculateur->ModifierOptionMultiCalcul(3, 1, 9, 2); },
       [&] {
         const TypeOptionMultiCalcul& o = x.ParametresCalculateur()->GetOptionMultiCalcul(3);
         return N(o.Debut) + "," + N(o.Fin) + "," + N(o.Pas);
       },
       "1,9,2"},
      {"RegrouperAutourDemiPension",
       [&] { Calculateur->ModifierRegrouperAutourDemiPension(!pays.RegrouperAutourDemiPensionDef); },
       [&] { return B(x.ParametresCalculateur()->GetRegrouperAutourDemiPension()); },
       B(!pays.RegrouperAutourDemiPensionDef)},
      {"OptionsCalculQuinzaines",
       [&] { Calculateur->ModifierOptionsCalculQuinzaines({oqMaxHoraireProfStrictChaqueQuinzaine}); },
       [&] {
         return E(x.ParametresCalculateur()->GetOptionsCalculQuinzaines(), TypeInfo_TypeOptionsCalculQuinzaines);
       },
       "[2]"},
      {"InfosPoids", [&] { Calculateur->ModifierInfosPoids(11, 12, 13, 14); },
       [&] {
         const TypeInfosPoids& p = x.ParametresCalculateur()->GetInfosPoids();
         return N(p.LimiteMax) + "," + N(p.LimiteMatin) + "," + N(p.LimiteJournee) + "," + N(p.LimiteApMidi);
       },
       "11,12,13,14"},
      {"JourneesAIgnorer", [&] { Calculateur->ModifierJourneesAIgnorer(TypeJoursSemaine{1, 4}); },
       [&] { return E(x.ParametresCalculateur()->GetJourneesAIgnorer(), TypeInfo_TypeJoursSemaine); }, "[1,4]"},
      {"RepartitionServicesDP", [&] { Calculateur->ModifierRepartitionServicesDP(repartition); },
       [&] { return B(x.ParametresCalculateur()->GetRepartitionServicesDP()); }, B(repartition)},
      {"RegroupementRencontres", [&] { Calculateur->ModifierRegroupementRencontres({rrProfs}); },
       [&] { return E(x.ParametresCalculateur()->GetRegroupementRencontres(), TypeInfo_TypeRegroupementRencontre); },
       "[0]"},
      {"MaxContraintesParRessource", [&] { Calculateur->ModifierMaxContraintesParRessource(42); },
       [&] { return N(x.ParametresCalculateur()->GetMaxContraintesParRessource()); }, "42"},
      {"IndispANePasAppliquer", [&] { Calculateur->ModifierIndispANePasAppliquer({DiagRecreation}); },
       [&] { return E(x.ParametresCalculateur()->GetIndispANePasAppliquer(), TypeInfo_TypeDiagnostics); }, "[20]"},
      {"EtalerCoursSurSemaine_Optim", [&] { Calculateur->ModifierEtalerCoursSurSemaine_Optim(true); },
       [&] { return B(x.ParametresCalculateur()->GetEtalerCoursSurSemaine_Optim()); }, "1"},
      {"AutoriserDepassementSeuils", [&] { Calculateur->ModifierAutoriserDepassementSeuils(true); },
       [&] { return B(x.ParametresCalculateur()->GetAutoriserDepassementSeuils()); }, "1"},
      {"Assouplissement_SetSeuil1", [&] { Calculateur->ModifierAssouplissement_SetSeuil1(aspSuccessionMatiere, -4); },
       [&] { return Assouplissement(x.ParametresCalculateur()->GetAssouplissement(aspSuccessionMatiere)); },
       "0,0,-4,0"},
      {"Assouplissement_SetSeuils",
       [&] { Calculateur->ModifierAssouplissement_SetSeuils(aspMaxHoraireProf, -2, 9); },
       [&] { return Assouplissement(x.ParametresCalculateur()->GetAssouplissement(aspMaxHoraireProf)); },
       "0,0,-2,9"},
      {"ViolationsActives", [&] { Calculateur->ModifierViolationsActives(true); },
       [&] { return B(x.ParametresCalculateur()->GetViolationsActives()); }, "1"},
      {"PrioritesOptimisation",
       [&] { Calculateur->ModifierPrioritesOptimisation(ttoClasses, {tcoIsoles, tcoAucun, tcoDJLibres}); },
       [&] {
         const TypePrioritesOptimisation& p = x.ParametresCalculateur()->GetPrioritesOptimisation(ttoClasses);
         return N(p.P1) + "," + N(p.P2) + "," + N(p.P3);
       },
       "2,3,0"},
      {"EtalerCoursSurSemaine_Auto",
       [&] { Calculateur->ModifierEtalerCoursSurSemaine_Auto(etalement.EtatCoche, false); },
       [&] {
         return N(x.ParametresCalculateur()->GetOptionCalcul(TypeGenreOption::Regroupement)) + "," +
                N(x.ParametresCalculateur()->GetOptionCalcul(TypeGenreOption::JourneeLibre));
       },
       N(etalement.Regroupement) + "," + N(etalement.JourneeLibre)},
      // DEP
      {"SeuilDEP", [&] { DEP->ModifierSeuilDEP(12.5); }, [&] { return N(std::lround(x.ParametresDEP()->GetSeuilDEP() * 10)); },
       "125"},
      {"NbDemiJourneesOuvrees", [&] { DEP->ModifierNbDemiJourneesOuvrees(321); },
       [&] { return N(x.ParametresDEP()->GetNbDemiJourneesOuvrees()); }, "321"},
      {"JourFermeture ajouté", [&] { DEP->ModifierJourFermeture(TypeDemiJournee::ApresMidi, 46000, true); },
       [&] { return B(x.ParametresDEP()->GetJoursFermeture().Jours(TypeDemiJournee::ApresMidi).Contient(46000)); },
       "1"},
      {"JourFermeture retiré", [&] { DEP->ModifierJourFermeture(TypeDemiJournee::ApresMidi, 46000, false); },
       [&] { return B(x.ParametresDEP()->GetJoursFermeture().Jours(TypeDemiJournee::ApresMidi).Contient(46000)); },
       "0"},
      // national exam export
      {"OptionExportMMNonCalculees", [&] { ExportNotanet->ModifierOptionExportMMNonCalculees(ExportSouple); },
       [&] { return N(x.ParametresExportNotanet()->GetOptionExportMMNonCalculees()); }, "2"},
      {"OptionExportMMFacultative", [&] { ExportNotanet->ModifierOptionExportMMFacultative(true); },
       [&] { return B(x.ParametresExportNotanet()->GetOptionExportMMFacultative()); }, "1"},
      // GEP exchange
      {"ConformiteMEFSDepuisGEP", [&] { GEP->ModifierConformiteMEFSDepuisGEP(true); },
       [&] { return B(x.ParametresGEP()->GetConformiteMEFSDepuisGEP()); }, "1"},
      {"NumeroServiceGEPAGenerer", [&] { GEP->ModifierNumeroServiceGEPAGenerer(8); },
       [&] { return N(x.ParametresGEP()->GetNumeroServiceGEPAGenerer()); }, "8"},
      {"BaseCreeeAPartirDePROECO", [&] { GEP->ModifierBaseCreeeAPartirDePROECO(true); },
       [&] { return B(x.ParametresGEP()->GetBaseCreeeAPartirDePROECO()); }, "1"},
      {"VersionImportGEP", [&] { GEP->ModifierVersionImportGEP(GEP13); },
       [&] { return N(x.ParametresGEP()->GetVersionImportGEP()); }, "7"},
      // printing
      {"ImprimerMoyenneGenerale",
       [&] { Impression->ModifierImprimerMoyenneGenerale(!x.ParametresImpression()->GetImprimerMoyenneGenerale()); },
       [&] { return B(x.ParametresImpression()->GetImprimerMoyenneGenerale()); },
       B(!x.ParametresImpression()->GetImprimerMoyenneGenerale())},
      {"ImpressionAlarmeSurNombrePages", [&] { Impression->ModifierImpressionAlarmeSurNombrePages(true); },
       [&] { return B(x.ParametresImpression()->GetImpressionAlarmeSurNombrePages()); }, "1"},
      {"ImpressionSeuilAlarmeSurNombrePages", [&] { Impression->ModifierImpressionSeuilAlarmeSurNombrePages(37); },
       [&] { return N(x.ParametresImpression()->GetImpressionSeuilAlarmeSurNombrePages()); }, "37"},
      {"ParamImpServicesReleve",
       [&] { Impression->ModifierParamImpServicesReleve(true, {OISR_Absent, OISR_CoeffNul}, {OISR_NonNote}); },
       [&] {
         const TParametresImpression& p = *x.ParametresImpression();
         return B(p.GetImprimerAnnotationReleve()) + " " +
                E(p.GetOptionsServiceReleve(), TypeInfo_TypeOptionsImpressionServiceReleve) + " " +
                E(p.GetOptionsSousServiceReleve(), TypeInfo_TypeOptionsImpressionServiceReleve);
       },
       "1 [0,7] [1]"},
      {"ParamImpBulletin",
       [&] { Impression->ModifierParamImpBulletin(true, {OISB_SansAppreciation}, {OISB_Dispense, OISB_Inapte}); },
       [&] {
         const TParametresImpression& p = *x.ParametresImpression();
         return B(p.GetImprimerAnnotationBulletin()) + " " +
                E(p.GetOptionsServiceBulletin(), TypeInfo_TypeOptionsImpressionServiceBulletin) + " " +
                E(p.GetOptionsSousServiceBulletin(), TypeInfo_TypeOptionsImpressionServiceBulletin);
       },
       "1 [8] [2,3]"},
      // labels
      {"LibelleSemaineA", [&] { Libelle->ModifierLibelleSemaineA(u"Paire"); },
       [&] { return T(x.ParametresLibelle()->GetLibelleSemaineA()); }, "Paire"},
      {"LibelleSemaineB", [&] { Libelle->ModifierLibelleSemaineB(u"Impaire"); },
       [&] { return T(x.ParametresLibelle()->GetLibelleSemaineB()); }, "Impaire"},
      {"HeureLibelleHoraire", [&] { Libelle->ModifierHeureLibelleHoraire(H_Fin, 2, neufHeures); },
       [&] { return N(std::lround(x.ParametresLibelle()->GetHoraire(H_Fin, 2) * 24 * 60)); }, "540"},
      {"StrLibelleHoraire", [&] { Libelle->ModifierStrLibelleHoraire(H_Debut, 1, u"09h05"); },
       [&] { return T(x.ParametresLibelle()->GetStrLibelleHoraire(H_Debut, 1)); }, "09h05"},
      {"AfficherHeureLibelleHoraire",
       [&] { Libelle->ModifierAfficherHeureLibelleHoraire(H_Debut, 1, TypeSortie::Imprimante, true); },
       [&] { return B(x.ParametresLibelle()->GetAfficherHeureLibelleHoraire(H_Debut, 1, TypeSortie::Imprimante)); },
       "1"},
      {"RemplirLibelleHeures", [&] { Libelle->RemplirLibelleHeures(0, H_Debut, true, true, 7.5 / 24); },
       [&] { return N(std::lround(x.ParametresLibelle()->GetHoraire(H_Debut, 0) * 24 * 60)); }, "450"},
      {"StrSequence", [&] { Libelle->ModifierStrSequence(1, u"M2"); },
       [&] { return T(x.ParametresLibelle()->GetSequences().at(1).StrSequence); }, "M2"},
      {"AffichageSequence", [&] { Libelle->ModifierAffichageSequence(1, TypeSortie::Ecran, false); },
       [&] { return B(x.ParametresLibelle()->GetSequences().at(1).AffichageSequence[0]); }, "0"},
      {"RemplirSequencesParDefaut", [&] { Libelle->RemplirSequencesParDefaut(); },
       [&] {
         const TypeSequence& s = x.ParametresLibelle()->GetSequences().at(1);
         return T(s.StrSequence) + B(s.AffichageSequence[0]);
       },
       "21"},
      // marking
      {"GenreHyperNoteParDefaut", [&] { Notation->ModifierGenreHyperNoteParDefaut(TypeGenreHyperNote::SurUnNiveau); },
       [&] { return N(static_cast<int>(x.ParametresNotation()->GetGenreHyperNoteParDefaut())); }, "1"},
      {"EcartHyperNoteHaut", [&] { Notation->ModifierEcartHyperNoteHaut(3); },
       [&] { return N(x.ParametresNotation()->GetEcartHyperNoteHaut()); }, "3"},
      {"EcartHyperNoteBas", [&] { Notation->ModifierEcartHyperNoteBas(4); },
       [&] { return N(x.ParametresNotation()->GetEcartHyperNoteBas()); }, "4"},
      {"ResultatAfficherRegroupement",
       [&] {
         Notation->ModifierResultatAfficherRegroupement(!x.ParametresNotation()->GetResultatAfficherRegroupement());
       },
       [&] { return B(x.ParametresNotation()->GetResultatAfficherRegroupement()); },
       B(!x.ParametresNotation()->GetResultatAfficherRegroupement())},
      {"NotationParDefaut", [&] { Notation->ModifierNotationParDefaut(TypeGenreNotation::Semestrielle); },
       [&] { return N(static_cast<int>(x.ParametresNotation()->GetNotationParDefaut())); }, "2"},
      {"BaremeServiceNotation", [&] { Notation->ModifierBaremeServiceNotation(Type_Note::ConstruireNote(10, 0)); },
       [&] { return N(x.ParametresNotation()->GetBaremeServiceNotation()); }, N(Type_Note::ConstruireNote(10, 0))},
      {"AfficherMoyenneAnnuelleDesServices",
       [&] {
         Notation->ModifierAfficherMoyenneAnnuelleDesServices(
             !x.ParametresNotation()->GetAfficherMoyenneAnnuelleDesServices());
       },
       [&] { return B(x.ParametresNotation()->GetAfficherMoyenneAnnuelleDesServices()); },
       B(!x.ParametresNotation()->GetAfficherMoyenneAnnuelleDesServices())},
      {"AfficherMoyenneGeneraleSuiviPluriannuel",
       [&] {
         Notation->ModifierAfficherMoyenneGeneraleSuiviPluriannuel(
             !x.ParametresNotation()->GetAfficherMoyenneGeneraleSuiviPluriannuel());
       },
       [&] { return B(x.ParametresNotation()->GetAfficherMoyenneGeneraleSuiviPluriannuel()); },
       B(!x.ParametresNotation()->GetAfficherMoyenneGeneraleSuiviPluriannuel())},
      {"AfficherAbbreviationNiveauDAcquisition",
       [&] {
         Notation->ModifierAfficherAbbreviationNiveauDAcquisition(
             !x.ParametresNotation()->GetAfficherAbbreviationNiveauDAcquisition());
       },
       [&] { return B(x.ParametresNotation()->GetAfficherAbbreviationNiveauDAcquisition()); },
       B(!x.ParametresNotation()->GetAfficherAbbreviationNiveauDAcquisition())},
      // One length replaced, the seven written together.
      {"TailleMaxAppreciation", [&] { Notation->ModifierTailleMaxAppreciation(GA_Releve_Generale, 500); },
       [&] {
         std::string tailles;
         for (const uint32_t t : x.ParametresNotation()->GetTailleMaxAppreciation()) tailles += N(t) + ",";
         return tailles;
       },
       "255,255,255,255,500,255,255,"},
      // forecast
      {"CalculParClassePrevDesPreferences", [&] { Previsionnel->ModifierCalculParClassePrevDesPreferences(true); },
       [&] {
         const TypePreferencesPrev& p = x.ParametresPrevisionnel()->GetPreferences();
         return B(p.CalculParClassePrev) + " " + E(p.ColsMasquees, TypeInfo_TypeOptionsColService);
       },
       "1 []"},
      {"ColsMasqueesDesPreferences", [&] { Previsionnel->ModifierColsMasqueesDesPreferences({ColServiceME}); },
       [&] {
         const TypePreferencesPrev& p = x.ParametresPrevisionnel()->GetPreferences();
         return B(p.CalculParClassePrev) + " " + E(p.ColsMasquees, TypeInfo_TypeOptionsColService);
       },
       "1 [1]"},
      {"AffecterServicesSansDiscipline", [&] { Previsionnel->ModifierAffecterServicesSansDiscipline(true); },
       [&] { return B(x.ParametresPrevisionnel()->GetAffecterServicesSansDiscipline()); }, "1"},
      {"TenirCompteIndisposRepartition", [&] { Previsionnel->ModifierTenirCompteIndisposRepartition(false); },
       [&] { return B(x.ParametresPrevisionnel()->GetTenirCompteIndisposRepartition()); }, "0"},
      {"TotalDGH", [&] { Previsionnel->ModifierTotalDGH(812.5); },
       [&] { return N(std::lround(x.ParametresPrevisionnel()->GetTotalDGH() * 10)); }, "8125"},
      {"TotalHS", [&] { Previsionnel->ModifierTotalHS(31.5); },
       [&] { return N(std::lround(x.ParametresPrevisionnel()->GetTotalHS() * 10)); }, "315"},
      {"NombreElevesParClasseParDefaut", [&] { Previsionnel->ModifierNombreElevesParClasseParDefaut(29); },
       [&] { return N(x.ParametresPrevisionnel()->GetNombreElevesParClasseParDefaut()); }, "29"},
      {"NombreElevesParGroupeParDefaut", [&] { Previsionnel->ModifierNombreElevesParGroupeParDefaut(13); },
       [&] { return N(x.ParametresPrevisionnel()->GetNombreElevesParGroupeParDefaut()); }, "13"},
      // properties
      {"NomBaseViramel", [&] { Propriete->ModifierNomBaseViramel(u"Collège Jean Moulin"); },
       [&] { return T(x.ParametresPropriete()->GetNomBaseViramel()); }, "Collège Jean Moulin"},
      {"DateDerniereModification", [&] { Propriete->ModifierDateDerniereModification(46001); },
       [&] { return N(std::lround(x.ParametresPropriete()->GetDateDerniereModification())); }, "46001"},
      {"DateDerniereMAJSMS", [&] { Propriete->ModifierDateDerniereMAJSMS(46002); },
       [&] { return N(std::lround(x.ParametresPropriete()->GetDateDerniereMAJSMS())); }, "46002"},
      {"DateCNIL", [&] { Propriete->ModifierDateCNIL(46003); },
       [&] { return N(std::lround(x.ParametresPropriete()->GetDateCNIL())); }, "46003"},
      {"DateReceptCNIL", [&] { Propriete->ModifierDateReceptCNIL(46004); },
       [&] { return N(std::lround(x.ParametresPropriete()->GetDateReceptCNIL())); }, "46004"},
      // resources
      {"NommageParties",
       [&] {
         Ressources->ModifierNommageParties(false, true, u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", false,
                                            u"j");
       },
       [&] {
         const TypeNommagePartie& n = x.ParametresRessources()->GetNommageParties();
         return B(n.FPrefixerAvecClasse) + B(n.FPrefixerAvecMatiere) + T(n.FPrefixeStd) + T(n.FNomPartieFille) +
                T(n.FNomPartieGarcon) + T(n.FNomPartie1Tiers) + T(n.FNomPartie2Tiers) + T(n.FPartitionDedoublement) +
                T(n.FPartitionUnTiersDeuxTiers) + T(n.FPartitionGarconsFilles) + T(n.FPartitionArbitraire) +
                B(n.FPrefixerPartiesDblAvecClasse) + T(n.FSuffixePartiesDbl);
       },
       "01abcdefghi0j"},
      {"NommageGroupes",
       [&] { Ressources->ModifierNommageGroupes({eongNiveau, eongNumABC, eongVide, eongVide}, u"G-"); },
       [&] {
         const TypeNommageGroupe& n = x.ParametresRessources()->GetNommageGroupes();
         std::string texte;
         for (const TEnumOptionsNomGroupe c : n.PatternNom) texte += N(c);
         return texte + " " + T(n.SuffixeNom);
       },
       "1500 G-"},
      {"QuotiteProfesseurParDefaut", [&] { Ressources->ModifierQuotiteProfesseurParDefaut(0.8125); },
       [&] { return N(std::lround(x.ParametresRessources()->GetQuotiteProfesseurParDefaut().FValeur * 10000)); },
       "8125"},
      // statistics
      {"CompterTrousAutourDPProf",
       [&] { Statistiques->ModifierCompterTrousAutourDPProf(!pays.CompterTrousAutourDPProfDef); },
       [&] { return B(x.ParametresStatistiques()->GetCompterTrousAutourDPProf()); },
       B(!pays.CompterTrousAutourDPProfDef)},
      {"CompterTrousAutourDPClasse",
       [&] { Statistiques->ModifierCompterTrousAutourDPClasse(!pays.CompterTrousAutourDPClasseDef); },
       [&] { return B(x.ParametresStatistiques()->GetCompterTrousAutourDPClasse()); },
       B(!pays.CompterTrousAutourDPClasseDef)},
  };
  for (const TCas& c : cas) {
    // A value the block already held would prove nothing.
    EXPECT_NE(c.Valeur(), c.Attendue) << c.Nom;
    c.Appel();
    EXPECT_EQ(c.Valeur(), c.Attendue) << c.Nom;
  }
}

TEST_F(Parametres, ModelesDeMotifInconnuParIdentUnZeroEtUnNumeroMort) {
  TBaseXiTrv& x = X();
  // A letter template's document is an external file.
  const auto lettre = [&](const char16_t* ANom) {
    const uint32_t fichier = CreerLigne<TypeFichierExterne>(*x.XiFichierExterne(), [&](TypeFichierExterne& F) {
      F.Genre = 2;
      F.CheminRelatif = Chaine(ANom) + u".rtf";
    });
    return CreerLigne<TypeLettreTypeCP>(*x.XiLettreType(), [&](TypeLettreTypeCP& L) {
      L.Libelle = ANom;
      L.NumeroFichierExterne = fichier;
    });
  };
  // Idents apart from the numbers, as in a base that lived.
  x.XiLettreType()->SetDernierIdent(100);
  x.XiSMSType()->SetDernierIdent(200);
  const uint32_t lettreA = lettre(u"absence");
  const uint32_t lettreB = lettre(u"retard");
  const uint32_t smsA = CreerLigne<TypeSMSTypeCP>(*x.XiSMSType(), [](TypeSMSTypeCP& S) { S.Libelle = u"absence"; });
  const uint32_t smsB = CreerLigne<TypeSMSTypeCP>(*x.XiSMSType(), [](TypeSMSTypeCP& S) { S.Libelle = u"retard"; });
  ASSERT_NE(lettreA * lettreB * smsA * smsB, 0u);
  const auto ident = [](auto& ATable, uint32_t ANumero) { return Lire(ATable, ANumero).Ident; };
  const auto modeles = [&] {
    const TypeModelesMotifInconnu& m = x.ParametresAbsenceEleve()->GetModelesMotifInconnu();
    return std::vector<uint32_t>{m.LettreTypeAbsenceDeMotifInconnu, m.LettreTypeRetardDeMotifInconnu,
                                 m.SMSTypeAbsenceDeMotifInconnu, m.SMSTypeRetardDeMotifInconnu};
  };
  Absence->ModifierLettreTypeAbsenceDeMotifInconnu(lettreA);
  Absence->ModifierLettreTypeRetardDeMotifInconnu(lettreB);
  Absence->ModifierSMSTypeAbsenceDeMotifInconnu(smsA);
  Absence->ModifierSMSTypeRetardDeMotifInconnu(smsB);
  const std::vector<uint32_t> idents = {ident(*x.XiLettreType(), lettreA), ident(*x.XiLettreType(), lettreB),
                                        ident(*x.XiSMSType(), smsA), ident(*x.XiSMSType(), smsB)};
  EXPECT_EQ(modeles(), idents);
  // The idents are stored, not the numbers.
  EXPECT_NE(idents, (std::vector<uint32_t>{lettreA, lettreB, smsA, smsB}));

  // Number 0: ident 0 for that member, the three others kept.
  Absence->ModifierLettreTypeAbsenceDeMotifInconnu(0);
  EXPECT_EQ(modeles(), (std::vector<uint32_t>{0, idents[1], idents[2], idents[3]}));
  Absence->ModifierSMSTypeRetardDeMotifInconnu(0);
  EXPECT_EQ(modeles(), (std::vector<uint32_t>{0, idents[1], idents[2], 0}));

  // A number without row raises the table's error and changes nothing.
  const std::vector<uint32_t> avant = modeles();
  EXPECT_THROW(Absence->ModifierLettreTypeRetardDeMotifInconnu(lettreB + 50), EExceptionArticleInexistant);
  EXPECT_THROW(Absence->ModifierSMSTypeAbsenceDeMotifInconnu(smsB + 50), EExceptionArticleInexistant);
  EXPECT_EQ(modeles(), avant);
}

TEST_F(Parametres, AssouplissementsEcritsEnEntier) {
  TParametresCalculateur& bloc = *X().ParametresCalculateur();
  const auto lire = [&](TypeGenreAssouplissement AGenre) { return Assouplissement(bloc.GetAssouplissement(AGenre)); };
  ASSERT_EQ(lire(aspPlageLibreGarantie), "0,0,0,0");
  // Activating a kind of count 0: active and one violation tolerated.
  Calculateur->ModifierAssouplissement_SetActif(aspPlageLibreGarantie, true);
  EXPECT_EQ(lire(aspPlageLibreGarantie), "1,1,0,0");
  // A count on an active kind keeps it active; 0 clears it too.
  Calculateur->ModifierAssouplissement_SetNbViolations(aspPlageLibreGarantie, 4);
  EXPECT_EQ(lire(aspPlageLibreGarantie), "1,4,0,0");
  Calculateur->ModifierAssouplissement_SetNbViolations(aspPlageLibreGarantie, 0);
  EXPECT_EQ(lire(aspPlageLibreGarantie), "0,0,0,0");
  // A count of 3 on an inactive kind keeps it inactive; activating it then
  // keeps the count.
  Calculateur->ModifierAssouplissement_SetNbViolations(aspJoursEcourtesGarantisClasse, 3);
  EXPECT_EQ(lire(aspJoursEcourtesGarantisClasse), "0,3,0,0");
  Calculateur->ModifierAssouplissement_SetActif(aspJoursEcourtesGarantisClasse, true);
  EXPECT_EQ(lire(aspJoursEcourtesGarantisClasse), "1,3,0,0");
  Calculateur->ModifierAssouplissement_SetActif(aspJoursEcourtesGarantisClasse, false);
  EXPECT_EQ(lire(aspJoursEcourtesGarantisClasse), "0,3,0,0");
  // The thresholds leave the flag and the count alone.
  Calculateur->ModifierAssouplissement_SetActif(aspMaxHoraireClasse, true);
  Calculateur->ModifierAssouplissement_SetSeuils(aspMaxHoraireClasse, -128, 127);
  EXPECT_EQ(lire(aspMaxHoraireClasse), "1,1,-128,127");
  Calculateur->ModifierAssouplissement_SetSeuil1(aspMaxHoraireClasse, 5);
  EXPECT_EQ(lire(aspMaxHoraireClasse), "1,1,5,127");
  // A kind outside the eleven is refused.
  EXPECT_THROW(Calculateur->ModifierAssouplissement_SetActif(static_cast<TypeGenreAssouplissement>(11), true),
               ERangeError);
}

TEST_F(Parametres, SeuilDAlarmeNulIgnore) {
  TParametresImpression& bloc = *X().ParametresImpression();
  Impression->ModifierImpressionSeuilAlarmeSurNombrePages(40);
  ASSERT_EQ(bloc.GetImpressionSeuilAlarmeSurNombrePages(), 40u);
  Impression->ModifierImpressionSeuilAlarmeSurNombrePages(0);
  EXPECT_EQ(bloc.GetImpressionSeuilAlarmeSurNombrePages(), 40u);
}

TEST_F(Parametres, ValeursRefuseesSansRienChanger) {
  TBaseXiTrv& x = X();
  // An appreciation kind outside the seven.
  const TypeTaillesMaxAppreciation tailles = x.ParametresNotation()->GetTailleMaxAppreciation();
  EXPECT_THROW(Notation->ModifierTailleMaxAppreciation(static_cast<TypeGenreAppreciation>(7), 12), ERangeError);
  EXPECT_EQ(x.ParametresNotation()->GetTailleMaxAppreciation(), tailles);
  // A group-naming pattern of another length than four components.
  const TypeNommageGroupe nommage = x.ParametresRessources()->GetNommageGroupes();
  for (const TDynTypePatternNommageGroupe& pattern :
       {TDynTypePatternNommageGroupe{}, TDynTypePatternNommageGroupe{eongNiveau, eongClasse, eongSuff},
        TDynTypePatternNommageGroupe{eongNiveau, eongClasse, eongSuff, eongNum123, eongNum123}}) {
    EXPECT_EQ(T(MessageDe([&] { Ressources->ModifierNommageGroupes(pattern, u"X"); })),
              "Un modèle de nom de groupe a 4 composants (" + N(pattern.Length()) + " reçus)");
    EXPECT_EQ(x.ParametresRessources()->GetNommageGroupes().PatternNom, nommage.PatternNom);
    EXPECT_EQ(T(x.ParametresRessources()->GetNommageGroupes().SuffixeNom), T(nommage.SuffixeNom));
  }
}

// A small picture written as a bitmap stream, left positioned at its end.
std::unique_ptr<TFluxSerialisable> FluxImage(int32_t ALargeur, uint32_t ACouleur) {
  auto flux = std::make_unique<TFluxSerialisable>();
  TBitmap image;
  image.SetSize(ALargeur, 2);
  for (int32_t x = 0; x < ALargeur; ++x) image.SetPixel(x, 1, ACouleur);
  image.SaveToStream(*flux);
  return flux;
}

TEST_F(Parametres, ImagesDIdentiteChargeesDuDebutDuFlux) {
  TParametresIdentite& bloc = *X().ParametresIdentite();
  struct TCas {
    const char* Nom;
    std::function<void(TFluxSerialisable*)> Appel;
    std::function<const TBitmap&()> Image;
  };
  const TCas cas[] = {
      {"signature", [&](TFluxSerialisable* F) { Identite->ModifierBitmapSignature(F); },
       [&]() -> const TBitmap& { return bloc.GetBitmapSignature(); }},
      {"signature adjointe", [&](TFluxSerialisable* F) { Identite->ModifierBitmapSignatureAdj(F); },
       [&]() -> const TBitmap& { return bloc.GetBitmapSignatureAdj(); }},
      {"cachet", [&](TFluxSerialisable* F) { Identite->ModifierBitmapCachet(F); },
       [&]() -> const TBitmap& { return bloc.GetBitmapCachet(); }},
  };
  uint32_t couleur = 0xFF102030;
  for (const TCas& c : cas) {
    // The stream is read from its start, wherever its position.
    const std::unique_ptr<TFluxSerialisable> flux = FluxImage(3, ++couleur);
    c.Appel(flux.get());
    ASSERT_EQ(c.Image().Width(), 3) << c.Nom;
    EXPECT_EQ(c.Image().GetPixel(2, 1), couleur) << c.Nom;

    // Bytes that are no bitmap, or no stream: refused, the picture kept.
    const auto texte = std::make_unique<TFluxSerialisable>();
    const char octets[] = "pas une image, rien que du texte";
    texte->WriteBuffer(octets, sizeof octets);
    EXPECT_EQ(T(MessageDe([&] { c.Appel(texte.get()); })), "Image bitmap invalide") << c.Nom;
    EXPECT_THROW(c.Appel(nullptr), EReadError) << c.Nom;
    EXPECT_EQ(c.Image().Width(), 3) << c.Nom;
    EXPECT_EQ(c.Image().GetPixel(2, 1), couleur) << c.Nom;

    // An empty stream clears the picture.
    const auto vide = std::make_unique<TFluxSerialisable>();
    c.Appel(vide.get());
    EXPECT_TRUE(c.Image().Empty()) << c.Nom;
  }
}

// ---- open absences

class AbsencesOuvertes : public Parametres {
 protected:
  void SetUp() override {
    Parametres::SetUp();
    TBaseXiTrv& x = X();
    // The doubles have their callee's effect: a profile written back, an
    // absence closed at the place given.
    Doubles.Simuler(DescriptionServiceAutorisationProfesseur, [&x](int32_t ASlot, void* const* AArguments) {
      if (Chaine(DescriptionServiceAutorisationProfesseur.Methodes[ASlot].Nom) != u"ModifierSurModele") return;
      TypeAutorisationProfesseur profil = ArgumentService<TypeAutorisationProfesseur>(AArguments, 1);
      x.XiAutorisationProfesseur()->Modifier(ArgumentService<uint32_t>(AArguments, 0), profil);
    });
    Doubles.Simuler(DescriptionServiceAbsenceEleve, [&x](int32_t ASlot, void* const* AArguments) {
      if (Chaine(DescriptionServiceAbsenceEleve.Methodes[ASlot].Nom) != u"Fermer") return;
      const uint32_t numero = ArgumentService<uint32_t>(AArguments, 0);
      TypeAbsenceEleve absence = Lire(*x.XiAbsenceEleve(), numero);
      absence.PlaceFin = ArgumentService<uint32_t>(AArguments, 1);
      x.XiAbsenceEleve()->Modifier(numero, absence);
    });
    for (const char16_t* libelle : {u"Profil A", u"Profil B"})
      ASSERT_NE(CreerLigne<TypeAutorisationProfesseur>(*x.XiAutorisationProfesseur(),
                                                       [&](TypeAutorisationProfesseur& P) { P.Libelle = libelle; }),
                0u);
    // One absence per pupil (a pupil's absences may not overlap): open,
    // closed at its first place, open.
    const uint32_t premier = Essai.CreerEleve(u"Petit", 0);
    const TypeEleve modele = Lire(*x.XiEleve(), premier);
    std::vector<uint32_t> eleves = {premier};
    for (const char16_t* nom : {u"Moyen", u"Grand"}) {
      TypeEleve eleve = modele;
      eleve.Nom = nom;
      eleve.NumeroAuthentifiant = Essai.CreerAuthentifiant(Chaine(nom) + u".eleve");
      eleve.NumeroAuthentifiantENT = Essai.CreerAuthentifiant(Chaine(nom) + u".ent");
      eleves.push_back(x.XiEleve()->Creer(eleve));
    }
    const uint32_t fins[] = {TXiAbsenceEleve::cPlaceFinAbsenceOuverte, 0u, TXiAbsenceEleve::cPlaceFinAbsenceOuverte};
    for (size_t i = 0; i < eleves.size(); ++i)
      Absences.push_back(CreerLigne<TypeAbsenceEleve>(*x.XiAbsenceEleve(), [&](TypeAbsenceEleve& A) {
        A.NumeroEleve = eleves[i];
        A.PlaceDebut = 0;
        A.PlaceFin = fins[i];
      }));
    ASSERT_EQ(std::count(Absences.begin(), Absences.end(), 0u), 0);
    TDynArray<uint32_t> numeros;
    x.XiAutorisationProfesseur()->GetNumerosArticles(numeros);
    Profils.assign(numeros.begin(), numeros.end());
    std::sort(Profils.begin(), Profils.end());
    ASSERT_GE(Profils.size(), 2u);
  }

  // The journal cut after each call's first argument (the profiles' whole
  // records are read back from the table instead).
  std::vector<std::string> Appels() const {
    std::vector<std::string> appels;
    for (const std::string& ligne : Doubles.Journal()) appels.push_back(ligne.substr(0, ligne.find_first_of(",)")));
    return appels;
  }
  std::vector<std::string> ProfilsRecrits() const {
    std::vector<std::string> appels;
    for (const uint32_t profil : Profils)
      appels.push_back("IServiceAutorisationProfesseur.ModifierSurModele(" + N(profil));
    return appels;
  }
  // Each profile's permission in the teaching and internet modes.
  std::string Permissions() const {
    std::string texte;
    for (const uint32_t profil : Profils) {
      const TypeAutorisationProfesseur p = Lire(*X().XiAutorisationProfesseur(), profil);
      texte += B(p.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte) +
               B(p.AutInternet.AutAbsence.SaisieAbsenceOuverte) + " ";
    }
    return texte;
  }
  std::string Fins() const {
    std::string texte;
    for (const uint32_t absence : Absences) texte += N(Lire(*X().XiAbsenceEleve(), absence).PlaceFin) + " ";
    return texte;
  }
  std::string Toutes(const char* AValeur) const {
    std::string texte;
    for (size_t i = 0; i < Profils.size(); ++i) texte += std::string(AValeur) + " ";
    return texte;
  }

  std::vector<uint32_t> Absences;
  std::vector<uint32_t> Profils;
};

TEST_F(AbsencesOuvertes, InterditesProfilsRecritsPuisOuvertesFermees) {
  Absence->ModifierSaisieAbsOuverteAutorisee(true);
  EXPECT_TRUE(X().ParametresAbsenceEleve()->GetSaisieAbsOuverteAutorisee());
  // Allowed: every profile rewritten, nothing closed.
  EXPECT_EQ(Appels(), ProfilsRecrits());
  EXPECT_EQ(Permissions(), Toutes("11"));
  EXPECT_EQ(Fins(), "4294967295 0 4294967295 ");

  const size_t deja = Doubles.Journal().size();
  Absence->ModifierSaisieAbsOuverteAutorisee(false);
  EXPECT_FALSE(X().ParametresAbsenceEleve()->GetSaisieAbsOuverteAutorisee());
  std::vector<std::string> attendus = ProfilsRecrits();
  attendus.push_back("IServiceAbsenceEleve.Fermer(" + N(Absences[0]));
  attendus.push_back("IServiceAbsenceEleve.Fermer(" + N(Absences[2]));
  const std::vector<std::string> appels = Appels();
  EXPECT_EQ(std::vector<std::string>(appels.begin() + static_cast<std::ptrdiff_t>(deja), appels.end()), attendus);
  EXPECT_EQ(Doubles.Journal().back(), "IServiceAbsenceEleve.Fermer(" + N(Absences[2]) + ",0)");
  EXPECT_EQ(Permissions(), Toutes("00"));
  EXPECT_EQ(Fins(), "0 0 0 ");
}

TEST_F(AbsencesOuvertes, UnEchecEnCoursNeLaisseRienDeChange) {
  Absence->ModifierSaisieAbsOuverteAutorisee(true);
  const std::string avant = Essai.EtatComplet();
  // Fail at a call of the cascade: the second profile, then the second
  // absence to close.
  for (const int32_t rang : {2, static_cast<int32_t>(Profils.size()) + 2}) {
    Doubles.EchouerAuAppel(Doubles.NombreAppels() + rang, [] { throw EArgumentInvalide(u"refusé"); });
    EXPECT_EQ(T(MessageDe([&] { Absence->ModifierSaisieAbsOuverteAutorisee(false); })), "refusé") << rang;
    EXPECT_TRUE(X().ParametresAbsenceEleve()->GetSaisieAbsOuverteAutorisee()) << rang;
    EXPECT_EQ(Permissions(), Toutes("11")) << rang;
    EXPECT_EQ(Fins(), "4294967295 0 4294967295 ") << rang;
    EXPECT_EQ(Essai.EtatComplet(), avant) << rang;
  }
  // The failures were where intended: the last call journaled is the second
  // absence's closing.
  EXPECT_EQ(Doubles.Journal().back(), "IServiceAbsenceEleve.Fermer(" + N(Absences[2]) + ",0)");
}

// ---- telephone prefix

TEST_F(Parametres, IndicatifTelephoniqueReporteSurLesNumerosDansUneTransaction) {
  TBaseXiTrv& x = X();
  const Chaine ancien = x.ParametresContact()->GetIndicatifTelephonique();
  TXiCoordonnees& coordonnees = *x.XiCoordonnees();
  std::vector<uint32_t> numeros;
  for (const Chaine& indicatif : {ancien, Chaine(u"+41"), ancien})
    numeros.push_back(CreerLigne<TypeCoordonnees>(coordonnees, [&](TypeCoordonnees& C) {
      C.TelephonePortable.Indicatif = indicatif;
      C.TelephonePortable.Numero = u"0612345678";
    }));
  const auto indicatifs = [&] {
    std::string texte;
    for (const uint32_t n : numeros) texte += T(Lire(coordonnees, n).TelephonePortable.Indicatif) + " ";
    return texte;
  };
  const std::string initiaux = indicatifs();

  // Without carrying over: only the block.
  Contact->ModifierIndicatifTelephonique(u"+262", false);
  EXPECT_EQ(T(x.ParametresContact()->GetIndicatifTelephonique()), "+262");
  EXPECT_EQ(indicatifs(), initiaux);
  Contact->ModifierIndicatifTelephonique(ancien, false);

  // A record that cannot be written: the numbers already changed and the
  // block's prefix are rolled back.
  const std::string avant = Essai.EtatComplet();
  coordonnees.AjouterHook(new THookRefusEssai(&coordonnees, numeros[2]));
  EXPECT_THROW(Contact->ModifierIndicatifTelephonique(u"+590", true), Exception);
  EXPECT_EQ(T(x.ParametresContact()->GetIndicatifTelephonique()), T(ancien));
  EXPECT_EQ(indicatifs(), initiaux);
  EXPECT_EQ(Essai.EtatComplet(), avant);
}

TEST_F(Parametres, IndicatifTelephoniqueReporteSurLesNumerosDeLAncien) {
  TBaseXiTrv& x = X();
  const Chaine ancien = x.ParametresContact()->GetIndicatifTelephonique();
  TXiCoordonnees& coordonnees = *x.XiCoordonnees();
  std::vector<uint32_t> numeros;
  for (const Chaine& indicatif : {ancien, Chaine(u"+41"), ancien})
    numeros.push_back(CreerLigne<TypeCoordonnees>(coordonnees, [&](TypeCoordonnees& C) {
      C.TelephonePortable.Indicatif = indicatif;
      C.TelephonePortable.Numero = u"0612345678";
    }));
  Contact->ModifierIndicatifTelephonique(u"+590", true);
  EXPECT_EQ(T(x.ParametresContact()->GetIndicatifTelephonique()), "+590");
  std::string texte;
  for (const uint32_t n : numeros) texte += T(Lire(coordonnees, n).TelephonePortable.Indicatif) + " ";
  EXPECT_EQ(texte, "+590 +41 +590 ");
}

// ---- general average on report cards

TEST_F(Parametres, MoyenneGeneraleRecopieeSurChaqueBulletin) {
  TBaseXiTrv& x = X();
  TXiBulletin& bulletins = *x.XiBulletin();
  std::vector<uint32_t> numeros;
  const uint32_t entete =
      CreerLigne<TypeEnteteCP>(*x.XiEntete(), [](TypeEnteteCP& E) { E.Libelle = u"Principal"; });
  for (const bool afficher : {true, false, true})
    numeros.push_back(CreerLigne<TypeBulletin>(bulletins, [&](TypeBulletin& R) {
      R.Nom = u"Modèle " + DepuisUtf8(N(static_cast<int64_t>(numeros.size())));
      R.NumeroEntete = entete;
      R.AfficherMoyenneGenerale = afficher;
    }));
  ASSERT_EQ(std::count(numeros.begin(), numeros.end(), 0u), 0);
  const auto valeurs = [&] {
    std::string texte;
    TDynArray<uint32_t> tous;
    bulletins.GetNumerosArticles(tous);
    std::vector<uint32_t> croissants(tous.begin(), tous.end());
    std::sort(croissants.begin(), croissants.end());
    for (const uint32_t n : croissants) texte += B(Lire(bulletins, n).AfficherMoyenneGenerale);
    return texte;
  };
  const std::string uns(valeurs().size(), '1');
  const std::string zeros(valeurs().size(), '0');

  Notation->ModifierAfficherMoyenneGenerale(false);
  EXPECT_FALSE(x.ParametresNotation()->GetAfficherMoyenneGenerale());
  EXPECT_EQ(valeurs(), zeros);
  Notation->ModifierAfficherMoyenneGenerale(true);
  EXPECT_TRUE(x.ParametresNotation()->GetAfficherMoyenneGenerale());
  EXPECT_EQ(valeurs(), uns);

  // A model that cannot be written: the block's flag and the models already
  // rewritten are rolled back.
  const std::string avant = Essai.EtatComplet();
  bulletins.AjouterHook(new THookRefusEssai(&bulletins, numeros[1]));
  EXPECT_THROW(Notation->ModifierAfficherMoyenneGenerale(false), Exception);
  EXPECT_TRUE(x.ParametresNotation()->GetAfficherMoyenneGenerale());
  EXPECT_EQ(valeurs(), uns);
  EXPECT_EQ(Essai.EtatComplet(), avant);
}

}  // namespace ServicesParametresTest
