// The configuration, automatic-task and timetable-reading settings services
// on a small school base: every forwarding method reaches its block's setter
// with its arguments, groups written back whole with only the call's members
// changed (one table); the report-card models rewritten when ECTS credits
// are switched off (the report-card and teaching services being recording
// doubles); this product's backups and archives left alone under the option
// that forbids their change; the identity export's refusals in their order;
// the letter counter, the automatic week closure, an alert kind already set;
// the slot numbers and indexes outside their groups refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Domaine.h"
#include "foundation/ParametresBase.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Bulletin.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/structure/ImplServiceTrv_ParametresConfiguration.h"
#include "services/structure/ImplServiceTrv_ParametresImportQel.h"
#include "services/structure/ImplServiceTrv_ParametresTachesAuto.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "shell/OptionsProduits.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/marks/TableTrv_Bulletin.h"

namespace ServicesConfigurationTest {

using namespace ResultatsServicesEssai;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;

// Writes down the numbers of the operations a block records, behind a
// letter naming the block ("C8", "T5").
class TPersistanceJournal final : public TObjetInterfacable, public IPersistanceParametresBase {
 public:
  TPersistanceJournal(char ABloc, std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), FBloc(ABloc), FJournal(AJournal) {}
  void AvantModification() override {}
  void EnregistrerOperation(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>>, bool) override {
    FJournal->push_back(FBloc + std::to_string(AOperation));
  }
  bool SansEnregistrement() override { return false; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPersistanceJournal, IPersistanceParametresBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  char FBloc;
  std::vector<std::string>* FJournal;
};

template <class T>
std::string V(const T& AValeur, const TTypeInfo& AType) {
  return TDoublesServices::Valeur(&AValeur, &AType);
}
std::string V(double AValeur) { return V(AValeur, TypeInfo_Double); }
std::string V(const Chaine& AValeur) { return V(AValeur, TypeInfo_String); }
std::string Drapeau(bool AValeur) { return AValeur ? "1" : "0"; }

std::string Semaines(const TypeDomaine& ADomaine) { return V(ADomaine.FSemaines, TypeInfo_TypeDomaineHebdomadaire); }

TypeDomaineHebdomadaire SemainesDe(std::initializer_list<uint32_t> ASemaines) {
  TypeDomaineHebdomadaire semaines;
  for (uint32_t s : ASemaines) semaines.Octets[s / 8] |= static_cast<uint8_t>(1u << (s % 8));
  return semaines;
}

std::string Suspension(const TypeSuspensionImport& S) {
  std::string texte = V(S.DateFinSuspensionImport);
  for (const TypeCreneauSuspensionImport& c : S.CreneauxSuspensionImport)
    texte += ";" + Drapeau(c.Active) + "," + V(c.HeureDebut) + "," + V(c.HeureFin);
  return texte;
}

std::string Exportation(const TypeParametresExportationAuto& E) {
  return Drapeau(E.Activer) + "," + V(E.TypeModif, TypeInfo_TypeModificationsExportAutoJV) + "," +
         Drapeau(E.ExportOnSave) + "," + Drapeau(E.ExportPourTousEtabs) + "," + std::to_string(E.HeureExport) + "," +
         Drapeau(E.HeureFixe) + "," + V(E.PeriodeExport);
}

std::string ServiceParDefaut(const TypeParametresServiceParDefaut& P) {
  return Drapeau(P.AvecSousServices) + Drapeau(P.AvecMoyennesSousServices) + Drapeau(P.AvecMoyenneMatiere) +
         Drapeau(P.AppreciationParSousService) + Drapeau(P.ProfResponsable) +
         Drapeau(P.AfficherProfServiceSansSousServices) + Drapeau(P.AfficherProfServiceMonoEnseignant) +
         Drapeau(P.ToutProfSurLigneResponsable) + Drapeau(P.ProfSousMatiere) + Drapeau(P.MatiereSousService) +
         Drapeau(P.MatiereProfSurMemeLigne);
}

// The program option forbidding changes of this product's backups and
// archives, for the life of the object.
struct TChangementInterdit {
  TChangementInterdit() : FAvant(GOptionsTarvik) { GOptionsTarvik.sauvegardeserveur.changementinterdit = true; }
  ~TChangementInterdit() { GOptionsTarvik = FAvant; }
  TypeOptionsTarvik FAvant;
};

class Configuration : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceParametresConfiguration>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceParametresTachesAuto>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceParametresImportQel>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_ParametresConfiguration::ServiceParametresConfiguration(B.Liste(), Config);
    ServiceTrv_ParametresTachesAuto::ServiceParametresTachesAuto(B.Liste(), Taches);
    ServiceTrv_ParametresImportQel::ServiceParametresImportQel(B.Liste(), Import);
    // The teaching services' double notes the defaults the block holds when
    // it is called; the report cards' one writes the row it is given.
    Doubles.Simuler(DescriptionServiceService, [this](int32_t, void* const*) {
      VuParService = ServiceParDefaut(Bloc().GetParametresServiceParDefaut());
    });
    Doubles.Simuler(DescriptionServiceBulletin, [this](int32_t ASlot, void* const* AArguments) {
      if (Chaine(DescriptionServiceBulletin.Methodes[ASlot].Nom) != u"Modifier") return;
      TypeBulletin bulletin = ArgumentService<TypeBulletin>(AArguments, 1);
      ASSERT_TRUE(B.Base().XiBulletin()->Modifier(ArgumentService<uint32_t>(AArguments, 0), bulletin));
    });
    AvantConfiguration = Bloc().Persistance();
    AvantTaches = BlocTaches().Persistance();
    Bloc().SetPersistance(IPtr<IPersistanceParametresBase>(new TPersistanceJournal('C', &Operations)));
    BlocTaches().SetPersistance(IPtr<IPersistanceParametresBase>(new TPersistanceJournal('T', &Operations)));
  }
  void TearDown() override {
    Bloc().SetPersistance(AvantConfiguration);
    BlocTaches().SetPersistance(AvantTaches);
  }

  TParametresConfiguration& Bloc() const { return *B.Base().ParametresConfiguration(); }
  TParametresTachesAuto& BlocTaches() const { return *B.Base().ParametresTachesAuto(); }
  std::string Lecture() const {
    return V(BlocTaches().GetParametresLectureAutoQeL(), TypeInfo_TypeParametresLectureAutoQeL);
  }

  // The main letter head, which report-card models and base establishments
  // require.
  uint32_t EntetePrincipale() {
    TXiEntete& entetes = *B.Base().XiEntete();
    if (entetes.NumeroEntetePrincipal() == 0) {
      TypeEnteteCP entete;
      entetes.InitialiserArticle(entete);
      entete.Libelle = u"Principal";
      entete.OrigineCreation = OCE_Pre_Principal;
      entetes.SetNumeroEntetePrincipal(entetes.Creer(entete));
    }
    return entetes.NumeroEntetePrincipal();
  }
  uint32_t CreerBulletin(const Chaine& ANom, bool AAfficherECTS) {
    const uint32_t entete = EntetePrincipale();
    return CreerLigne<TypeBulletin>(*B.Base().XiBulletin(), [&](TypeBulletin& R) {
      R.Nom = ANom;
      R.NumeroEntete = entete;
      R.AfficherECTS = AAfficherECTS;
    });
  }

  // The main establishment of the base, with that RNE number.
  void NumeroRNEPrincipal(const Chaine& ANumeroRNE) {
    TBaseXiTrv& base = B.Base();
    uint32_t principal = base.XiEtablissementBase()->GetEtablissementPrincipal();
    if (principal == 0) {
      const uint32_t etablissement =
          CreerLigne<TypeEtablissement>(*base.XiEtablissement(), [](TypeEtablissement& E) { E.Nom = u"Balzac"; });
      ASSERT_NE(etablissement, 0u);
      const uint32_t entete = EntetePrincipale();
      principal = CreerLigne<TypeEtablissementBase>(*base.XiEtablissementBase(), [&](TypeEtablissementBase& E) {
        E.NumeroEnteteParDefaut = entete;
        E.Rang = Et_Principal;
        E.NumeroEtablissement = etablissement;
      });
      ASSERT_NE(principal, 0u);
    }
    const uint32_t etablissement = LignesEssai::Lire(*base.XiEtablissementBase(), principal).NumeroEtablissement;
    Changer(*base.XiEtablissement(), etablissement, [&](TypeEtablissement& E) { E.NumeroRNE = ANumeroRNE; });
  }

  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceParametresConfiguration> Config;
  IPtr<IServiceParametresTachesAuto> Taches;
  IPtr<IServiceParametresImportQel> Import;
  IPtr<IPersistanceParametresBase> AvantConfiguration;
  IPtr<IPersistanceParametresBase> AvantTaches;
  std::vector<std::string> Operations;
  std::string VuParService;
};

TEST_F(Configuration, EnregistresAvecLeMasqueDix) {
  for (const TGUID& guid :
       {IServiceParametresConfiguration::IID, IServiceParametresTachesAuto::IID, IServiceParametresImportQel::IID}) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), 10);
  }
}

// Each method reaches its setter with its arguments: the block holds the
// expected value (for a group, the block's former group with only the call's
// members changed) and recorded exactly the expected operations.
TEST_F(Configuration, ChaqueMethodeAtteintSonSetter) {
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    // The value expected, computed before the call; the value read after.
    std::function<std::string()> Attendu;
    std::function<std::string()> Lire;
    std::vector<std::string> Operations;
    std::vector<std::string> Appels = {};
  };
  TParametresConfiguration& c = Bloc();
  TParametresTachesAuto& t = BlocTaches();
  const auto constante = [](std::string A) { return [A] { return A; }; };
  // The timetable reading's settings as they are, changed by AChangement.
  const auto lecture = [&](std::function<void(TypeParametresLectureAutoQeL&)> AChangement) {
    return [&t, AChangement] {
      TypeParametresLectureAutoQeL p = t.GetParametresLectureAutoQeL();
      AChangement(p);
      return V(p, TypeInfo_TypeParametresLectureAutoQeL);
    };
  };
  const auto lireLecture = [this] { return Lecture(); };
  const auto suspension = [&](std::function<void(TypeSuspensionImport&)> AChangement) {
    return [&c, AChangement] {
      TypeSuspensionImport s = c.GetSuspensionImport();
      AChangement(s);
      return Suspension(s);
    };
  };
  const auto lireSuspension = [&c] { return Suspension(c.GetSuspensionImport()); };
  TypeModificationsExportAutoJV modifications{MEAJV_ABS};
  TypeOptionsArchivage options{oaQuotidien, oaAPremiereOuverture};
  const std::vector<TCas> cas = {
      // ---- configuration
      {"GestionParEleves",
       [&] { Config->ModifierGestionParEleves(true); },
       constante("1"),
       [&c] { return Drapeau(c.GetGestionParEleves()); },
       {"C0"}},
      {"GenreAffichageEtRang",
       [&] { Config->ModifierGenreAffichageEtRangRessourceEleve(greElevesDeNiveau, 4); },
       constante("3 4"),
       [&c] {
         return std::to_string(c.GetGenreAffichageRessourceEleve()) + " " + std::to_string(c.GetRangRessourceEleve());
       },
       {"C1"}},
      {"AffichageRessourceEleve",
       [&] { Config->ModifierAffichageRessourceEleve(grePersonnalise); },
       constante("0"),
       [&c] { return std::to_string(c.GetGenreAffichageRessourceEleve()); },
       {"C2"}},
      {"RangRessourceEleve",
       [&] { Config->ModifierRangRessourceEleve(-2); },
       constante("-2"),
       [&c] { return std::to_string(c.GetRangRessourceEleve()); },
       {"C3"}},
      {"AfficherSequences",
       [&] { Config->ModifierAfficherSequences(true); },
       constante("1"),
       [&c] { return Drapeau(c.GetAfficherSequences()); },
       {"C4"}},
      {"DisciplineProfesseurAffichee",
       [&] { Config->ModifierDisciplineProfesseurAffichee(true); },
       constante("1"),
       [&c] { return Drapeau(c.GetDisciplineProfesseurAffichee()); },
       {"C5"}},
      {"CommentaireBase",
       [&] { Config->ModifierCommentaireBase(u"Base d'essai é"); },
       constante("\"Base d'essai é\""),
       [&c] { return V(c.GetCommentaireBase()); },
       {"C6"}},
      {"FichierRacineHTML",
       [&] { Config->ModifierFichierRacineHTML(u"index.html"); },
       constante("\"index.html\""),
       [&c] { return V(c.GetFichierRacineHTML()); },
       {"C7"}},
      {"DomaineVerrouillageSemaines",
       [&] {
         Config->ModifierDomaineVerrouillageSemaines(SemainesDe({3, 40}));
       },
       constante("0 [3,40]"),
       [&c] { return Drapeau(c.GetClotureAutomatiqueSemaines()) + " " + Semaines(c.GetDomaineVerrouillageSemaines()); },
       {"C8"}},
      {"NomFichierDOS",
       [&] { Config->ModifierNomFichierDOS(true); },
       constante("1"),
       [&c] { return Drapeau(c.GetNomFichierDOS()); },
       {"C9"}},
      {"CompresserFichierDeNotes",
       [&] { Config->ModifierCompresserFichierDeNotes(false); },
       constante("0"),
       [&c] { return Drapeau(c.GetCompresserFichierDeNotes()); },
       {"C10"}},
      {"GestionFilieres",
       [&] { Config->ModifierGestionFilieres(false); },
       constante("0"),
       [&c] { return Drapeau(c.GetGestionFilieres()); },
       {"C11"}},
      {"DateFinSuspensionImport",
       [&] { Config->ModifierDateFinSuspensionImport(46100.0); },
       suspension([](TypeSuspensionImport& S) { S.DateFinSuspensionImport = 46100.0; }),
       lireSuspension,
       {"C12"}},
      {"CreneauSuspension1",
       [&] { Config->ModifierCreneauxSuspensionImport(1, true, 0.25, 0.375); },
       suspension([](TypeSuspensionImport& S) {
         S.CreneauxSuspensionImport[0] = {true, 0.25, 0.375};
       }),
       lireSuspension,
       {"C12"}},
      {"CreneauSuspension2",
       [&] { Config->ModifierCreneauxSuspensionImport(2, true, 0.5, 0.625); },
       suspension([](TypeSuspensionImport& S) {
         S.CreneauxSuspensionImport[1] = {true, 0.5, 0.625};
       }),
       lireSuspension,
       {"C12"}},
      {"GestionEntrepriseActive",
       [&] { Config->ModifierGestionEntrepriseActive(false); },
       constante("0"),
       [&c] { return Drapeau(c.GetGestionEntrepriseActive()); },
       {"C14"}},
      {"GestionENTActive",
       [&] { Config->ModifierGestionENTActive(true); },
       constante("1"),
       [&c] { return Drapeau(c.GetGestionENTActive()); },
       {"C15"}},
      {"GestionAppelsNonFaits",
       [&] { Config->ModifierGestionAppelsNonFaits(false); },
       constante("0"),
       [&c] { return Drapeau(c.GetGestionAppelsNonFaits()); },
       {"C16"}},
      {"ActivationRepasSoir",
       [&] { Config->ModifierActivationParGenreRepas(true, RepasSoir); },
       [&c] { return Drapeau(c.GetActivationParGenreRepas(RepasMidi)) + "1"; },
       [&c] {
         return Drapeau(c.GetActivationParGenreRepas(RepasMidi)) + Drapeau(c.GetActivationParGenreRepas(RepasSoir));
       },
       {"C17"}},
      {"ActivationRepasMidi",
       [&] { Config->ModifierActivationParGenreRepas(false, RepasMidi); },
       constante("01"),
       [&c] {
         return Drapeau(c.GetActivationParGenreRepas(RepasMidi)) + Drapeau(c.GetActivationParGenreRepas(RepasSoir));
       },
       {"C17"}},
      // The teaching services are called once the block holds the defaults.
      {"ParametresServiceParDefaut",
       [&] {
         Config->ModifierParametresServiceParDefaut(true, false, true, true, false, true, false, true, true, false,
                                                    true);
       },
       constante("10110101101 vu 10110101101"),
       [&] { return ServiceParDefaut(c.GetParametresServiceParDefaut()) + " vu " + VuParService; },
       {"C18"},
       {"IServiceService.ModifierParametrageParDefautDesNonPersonnalises()"}},
      {"ActivationDeconnexion",
       [&] { Config->ModifierActivationDeconnexionAutomatique(true); },
       [&c] { return "1 " + std::to_string(c.GetDelaiDeconnexionAutomatique()); },
       [&c] {
         return Drapeau(c.GetActivationDeconnexionAutomatique()) + " " +
                std::to_string(c.GetDelaiDeconnexionAutomatique());
       },
       {"C19"}},
      {"DelaiDeconnexion",
       [&] { Config->ModifierDelaiDeconnexionAutomatique(1234); },
       constante("1 1234"),
       [&c] {
         return Drapeau(c.GetActivationDeconnexionAutomatique()) + " " +
                std::to_string(c.GetDelaiDeconnexionAutomatique());
       },
       {"C19"}},
      {"TailleMaxDocJoint",
       [&] { Config->ModifierTailleMaxDocJointEtablissement(4096); },
       constante("4096"),
       [&c] { return std::to_string(c.GetTailleMaxDocJointEtablissement()); },
       {"C20"}},
      {"VerrouillerCDTVises",
       [&] { Config->ModifierVerrouillerCDTVises(true); },
       constante("1"),
       [&c] { return Drapeau(c.GetVerrouillerCDTVises()); },
       {"C21"}},
      {"SemainesCalendaires",
       [&] { Config->ModifierSemainesCalendaires(true); },
       constante("1"),
       [&c] { return Drapeau(c.GetSemainesCalendaires()); },
       {"C22"}},
      {"GestionB2I",
       [&] { Config->ModifierGestionB2I(true); },
       constante("1"),
       [&c] { return Drapeau(c.GetGestionB2I()); },
       {"C23"}},
      {"GestionECTS",
       [&] { Config->ModifierGestionECTS(true); },
       constante("1"),
       [&c] { return Drapeau(c.GetGestionECTS()); },
       {"C24"}},
      {"MiseAJourBrevet",
       [&] { Config->ModifierMiseAJourBrevet(true); },
       constante("1"),
       [&c] { return Drapeau(c.GetMiseAJourBrevet()); },
       {"C25"}},
      // ---- automatic tasks: the client/server copy and the base's apart
      {"ExportationViraMelCS",
       [&] { Taches->ModifierExportationViraMel(true, true, modifications, true, false, 600, false, 0.5); },
       constante("1,[1],1,0,600,0,0.5"),
       [&t] { return Exportation(t.GetExportationViraMel(true)); },
       {"T0"}},
      {"ExportationViraMelBase",
       [&] { Taches->ModifierExportationViraMel(false, true, modifications, false, true, 720, true, 2); },
       constante("1,[1],0,1,720,1,2"),
       [&t] { return Exportation(t.GetExportationViraMel(false)); },
       {"T0"}},
      {"ExportationSocleEnt",
       [&] {
         Taches->ModifierExportationSocleEnt(true, true, modifications, true, true, 300, false, 1.5, TSEP_KOSMOS);
       },
       constante("1,[1],1,1,300,0,1.5 5"),
       [&t] {
         const TypeParametresExportationSocleEnt& e = t.GetExportationSocleEnt(true);
         return Exportation(e) + " " + std::to_string(e.SocleEntPartenaire);
       },
       {"T7"}},
      {"SauvegardeQEL",
       [&] { Taches->ModifierSauvegardeQEL(false, true, 12, u"D:\\Sauv", 3, 46001.5); },
       constante("{1,12,\"D:\\Sauv\",3,46001.5}"),
       [&t] { return V(t.GetSauvegardeQEL(false), TypeInfo_TypeParametresSauvegarde); },
       {"T1"}},
      {"SauvegardeCompteur",
       [&] { Taches->ModifierSauvegardeCompteur(false, 9); },
       constante("9"),
       [&t] { return std::to_string(t.GetSauvegardeQEL(false).CompteurDerniereSauvegarde); },
       {"T3"}},
      {"ArchivageQEL",
       [&] { Taches->ModifierArchivageQEL(true, true, options, 480, u"E:\\Arch", 7); },
       constante("{1,[1,2],480,\"E:\\Arch\",7}"),
       [&t] { return V(t.GetArchivageQEL(true), TypeInfo_TypeArchivageAutomatiqueQEL); },
       {"T4"}},
      {"SauvegardeViramel",
       [&] { Taches->ModifierSauvegardeViramel(false, 48, u"F:\\S", 5, 46002.25); },
       constante("{0,48,\"F:\\S\",5,46002.25}"),
       [&t] { return V(t.GetSauvegardeViramel(), TypeInfo_TypeParametresSauvegarde); },
       {"T6"}},
      {"ArchivageViramel",
       [&] { Taches->ModifierArchivageViramel(false, 0.75, 4, u"G:\\A", 46003.75, true, false, true); },
       constante("{0,0.75,4,\"G:\\A\",46003.75,1,0,1}"),
       [&t] { return V(t.GetArchivageViramel(), TypeInfo_TypeParametresArchivageViramel); },
       {"T5"}},
      // ---- the timetable reading: one member each
      {"FrequenceDActivation",
       [&] { Import->ModifierFrequenceDActivation(FA_NHeure); },
       lecture([](TypeParametresLectureAutoQeL& P) { P.FrequenceDActivation = FA_NHeure; }),
       lireLecture,
       {"T8"}},
      {"HeureImport",
       [&] { Import->ModifierHeureImport(0.8125); },
       lecture([](TypeParametresLectureAutoQeL& P) { P.HeureImport = 0.8125; }),
       lireLecture,
       {"T8"}},
      {"IntervalleDImport",
       [&] { Import->ModifierIntervalleDImport(90); },
       lecture([](TypeParametresLectureAutoQeL& P) { P.IntervalleDImport = 90; }),
       lireLecture,
       {"T8"}},
      {"RepertoireDeLecture",
       [&] { Import->ModifierRepertoireDeLecture(u"H:\\Edt"); },
       lecture([](TypeParametresLectureAutoQeL& P) { P.RepertoireDeLecture = u"H:\\Edt"; }),
       lireLecture,
       {"T8"}},
      {"DateGeneration0",
       [&] { Import->ModifierDateGenerationQeL(46010.5, 0); },
       lecture([](TypeParametresLectureAutoQeL& P) { P.DateGenerationQeL[0] = 46010.5; }),
       lireLecture,
       {"T8"}},
      {"DateGeneration7",
       [&] { Import->ModifierDateGenerationQeL(46011.5, 7); },
       lecture([](TypeParametresLectureAutoQeL& P) { P.DateGenerationQeL[7] = 46011.5; }),
       lireLecture,
       {"T8"}},
      {"ProchainImport",
       [&] { Import->ModifierDateTimeProchainImportAutoQeL(46012.25); },
       lecture([](TypeParametresLectureAutoQeL& P) { P.DateTimeProchainImportAutoQeL = 46012.25; }),
       lireLecture,
       {"T8"}},
      {"AjouterMessage",
       [&] { Import->AjouterMessageDAlerteImportAutoQeL(MessageIA_PremierJourSemaine); },
       lecture([](TypeParametresLectureAutoQeL& P) { P.MessagesDAlerte.Inclure(MessageIA_PremierJourSemaine); }),
       lireLecture,
       {"T8"}},
      {"AjouterAutreMessage",
       [&] { Import->AjouterMessageDAlerteImportAutoQeL(MessageIA_PasDeDBF); },
       lecture([](TypeParametresLectureAutoQeL& P) { P.MessagesDAlerte.Inclure(MessageIA_PasDeDBF); }),
       lireLecture,
       {"T8"}},
      {"ViderMessages",
       [&] { Import->ViderMessagesDAlerteImportAutoQeL(); },
       lecture([](TypeParametresLectureAutoQeL& P) { P.MessagesDAlerte = TypeEnsembleMessagesDAlerte(); }),
       lireLecture,
       {"T8"}},
      {"ImportAutomatiqueDe",
       [&] { Import->ModifierImportAutomatiqueDe(TI_GK); },
       lecture([](TypeParametresLectureAutoQeL& P) { P.ImportAutomatiqueDe = TI_GK; }),
       lireLecture,
       {"T8"}},
      {"IgnorerGAEV",
       [&] { Import->ModifierIgnorerGAEV(true); },
       lecture([](TypeParametresLectureAutoQeL& P) { P.IgnorerGAEV = true; }),
       lireLecture,
       {"T8"}},
  };
  for (const TCas& k : cas) {
    Operations.clear();
    const size_t appels = Doubles.Journal().size();
    const std::string attendu = k.Attendu();
    k.Appel();
    EXPECT_EQ(k.Lire(), attendu) << k.Nom;
    EXPECT_EQ(Operations, k.Operations) << k.Nom;
    EXPECT_EQ(std::vector<std::string>(Doubles.Journal().begin() + static_cast<std::ptrdiff_t>(appels),
                                       Doubles.Journal().end()),
              k.Appels)
        << k.Nom;
  }
}

// Report-card models: switching ECTS off rewrites, in ascending order, the
// models that show the credits (through the report-card service); switching
// it on touches none.
TEST_F(Configuration, GestionECTS) {
  TXiBulletin& bulletins = *B.Base().XiBulletin();
  std::vector<uint32_t> crees;
  for (int i = 0; i < 3; ++i) {
    crees.push_back(CreerBulletin(u"Modèle " + IntToStr(i), i != 1));
    ASSERT_NE(crees.back(), 0u);
  }
  Config->ModifierGestionECTS(true);
  EXPECT_TRUE(Bloc().GetGestionECTS());
  EXPECT_TRUE(Doubles.Journal().empty());
  EXPECT_TRUE(LignesEssai::Lire(bulletins, crees[0]).AfficherECTS);

  // Every model showing the credits, the base's own ones included.
  std::vector<std::string> attendu;
  TDynArray<uint32_t> numeros;
  bulletins.GetNumerosArticles(numeros);
  for (uint32_t n : numeros) {
    TypeBulletin bulletin = LignesEssai::Lire(bulletins, n);
    if (!bulletin.AfficherECTS) continue;
    bulletin.AfficherECTS = false;
    attendu.push_back("IServiceBulletin.Modifier(" + std::to_string(n) + "," + V(bulletin, TypeInfo_TypeBulletin) +
                      ")");
  }
  ASSERT_GE(attendu.size(), 2u);
  Operations.clear();
  Config->ModifierGestionECTS(false);
  EXPECT_EQ(Operations, (std::vector<std::string>{"C24"}));
  EXPECT_FALSE(Bloc().GetGestionECTS());
  EXPECT_EQ(Doubles.Journal(), attendu);
  for (uint32_t n : numeros) EXPECT_FALSE(LignesEssai::Lire(bulletins, n).AfficherECTS) << n;
}

// A failing report-card write stops the loop: the flag and the models
// already written stay, the others keep their credits.
TEST_F(Configuration, GestionECTSInterrompue) {
  TXiBulletin& bulletins = *B.Base().XiBulletin();
  ASSERT_NE(CreerBulletin(u"A", true), 0u);
  ASSERT_NE(CreerBulletin(u"B", true), 0u);
  Config->ModifierGestionECTS(true);
  Doubles.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Config->ModifierGestionECTS(false); }), u"refusé");
  EXPECT_FALSE(Bloc().GetGestionECTS());
  ASSERT_EQ(Doubles.NombreAppels(), 2);
  int32_t avecECTS = 0;
  for (uint32_t n : bulletins) avecECTS += LignesEssai::Lire(bulletins, n).AfficherECTS ? 1 : 0;
  EXPECT_GE(avecECTS, 1);
}

// Under the option, this product's backup and archive writes do nothing and
// raise nothing; the timetabling product's go on.
TEST_F(Configuration, SauvegardesEtArchivesSousChangementInterdit) {
  TParametresTachesAuto& t = BlocTaches();
  const std::string sauvegarde = V(t.GetSauvegardeViramel(), TypeInfo_TypeParametresSauvegarde);
  const std::string archivage = V(t.GetArchivageViramel(), TypeInfo_TypeParametresArchivageViramel);
  {
    TChangementInterdit interdit;
    Taches->ModifierSauvegardeViramel(false, 77, u"Z:\\S", 8, 46020.5);
    Taches->ModifierArchivageViramel(false, 0.1, 99, u"Z:\\A", 46021.5, true, true, true);
    EXPECT_EQ(V(t.GetSauvegardeViramel(), TypeInfo_TypeParametresSauvegarde), sauvegarde);
    EXPECT_EQ(V(t.GetArchivageViramel(), TypeInfo_TypeParametresArchivageViramel), archivage);
    EXPECT_TRUE(Operations.empty());
    Taches->ModifierSauvegardeQEL(true, true, 6, u"Z:\\Q", 1, 46022.0);
    EXPECT_EQ(Operations, (std::vector<std::string>{"T1"}));
  }
  Taches->ModifierSauvegardeViramel(false, 77, u"Z:\\S", 8, 46020.5);
  EXPECT_EQ(V(t.GetSauvegardeViramel(), TypeInfo_TypeParametresSauvegarde), "{0,77,\"Z:\\S\",8,46020.5}");
}

// The identity export searched by product identifier is refused, first
// fault first, and nothing is stored; without the search, any record is.
TEST_F(Configuration, ExportIdentifiants) {
  struct TCas {
    const char* Nom;
    Chaine NumeroRNE;
    TypeInfoExportCasIdProduit Info;
    const char16_t* Refus;  // nil: stored
  };
  const std::vector<TCas> cas = {
      {"destinataire",
       u"",
       {true, DEIP_Aucun, u"", u"", true},
       u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées."},
      {"etablissement",
       u"",
       {true, DEIP_Kosmos, u"", u"", true},
       u"Le numéro de l'établissement ne doit pas être vide."},
      {"code", u"0370001A", {true, DEIP_Kosmos, u"", u"", true}, u"Le code de rapprochement ne doit pas être vide."},
      {"url",
       u"0370001A",
       {true, DEIP_Kosmos, u"R1", u"", true},
       u"L'URL de destination ne doit pas être vide si l'export automatique est activé."},
      {"sans export auto", u"0370001A", {true, DEIP_Kosmos, u"R1", u"", false}, nullptr},
      {"complet", u"0370001A", {true, DEIP_Kosmos, u"R2", u"https://ent.example/cas", true}, nullptr},
      {"sans recherche", u"", {false, DEIP_Aucun, u"", u"", true}, nullptr},
  };
  for (const TCas& k : cas) {
    NumeroRNEPrincipal(k.NumeroRNE);
    const std::string avant = V(BlocTaches().GetInfoExportCasIdProduit(), TypeInfo_TypeInfoExportCasIdProduit);
    Operations.clear();
    const Chaine message = MessageDe([&] { Taches->ModifierInfoExportCasIdProduit(k.Info); });
    if (k.Refus != nullptr) {
      EXPECT_EQ(message, Chaine(k.Refus)) << k.Nom;
      EXPECT_EQ(V(BlocTaches().GetInfoExportCasIdProduit(), TypeInfo_TypeInfoExportCasIdProduit), avant) << k.Nom;
      EXPECT_TRUE(Operations.empty()) << k.Nom;
    } else {
      EXPECT_EQ(message, Chaine(u"(aucune exception)")) << k.Nom;
      EXPECT_EQ(V(BlocTaches().GetInfoExportCasIdProduit(), TypeInfo_TypeInfoExportCasIdProduit),
                V(k.Info, TypeInfo_TypeInfoExportCasIdProduit))
          << k.Nom;
      EXPECT_EQ(Operations, (std::vector<std::string>{"T9"})) << k.Nom;
    }
  }
}

TEST_F(Configuration, NumeroCourrierIncrementeEnDeuxOperations) {
  const uint32_t avant = Bloc().GetNumeroCourrier();
  Config->IncrementerNumeroCourrier();
  Config->IncrementerNumeroCourrier();
  EXPECT_EQ(Bloc().GetNumeroCourrier(), avant + 2);
  EXPECT_EQ(Operations, (std::vector<std::string>{"C13", "C13"}));
}

// Switching automatic closure on locks the weeks already elapsed; changing
// the week set afterwards keeps exactly the set given.
TEST_F(Configuration, ClotureAutomatiqueDesSemaines) {
  Config->ModifierDomaineVerrouillageSemaines(SemainesDe({45}));
  Config->ModifierClotureAutomatiqueSemaines(true);
  EXPECT_TRUE(Bloc().GetClotureAutomatiqueSemaines());
  // The year began in 2025: its first week is over by now, and the week set
  // given stays.
  EXPECT_TRUE(Bloc().GetDomaineVerrouillageSemaines().Contient(1));
  EXPECT_TRUE(Bloc().GetDomaineVerrouillageSemaines().Contient(45));
  Config->ModifierDomaineVerrouillageSemaines(SemainesDe({2, 50}));
  EXPECT_EQ(Semaines(Bloc().GetDomaineVerrouillageSemaines()), "[2,50]");
  EXPECT_TRUE(Bloc().GetClotureAutomatiqueSemaines());
  // Switched off: nothing else locked.
  Config->ModifierClotureAutomatiqueSemaines(false);
  EXPECT_EQ(Semaines(Bloc().GetDomaineVerrouillageSemaines()), "[2,50]");
  EXPECT_FALSE(Bloc().GetClotureAutomatiqueSemaines());
}

TEST_F(Configuration, MessageDAlerteDejaPresent) {
  Import->AjouterMessageDAlerteImportAutoQeL(MessageIA_Correspondance);
  const std::string avant = Lecture();
  Operations.clear();
  Import->AjouterMessageDAlerteImportAutoQeL(MessageIA_Correspondance);
  EXPECT_EQ(Lecture(), avant);
  EXPECT_TRUE(Operations.empty());
}

// A slot other than 1 or 2, a generation date index above 7, a meal genre
// outside its enumeration: refused as invalid arguments, nothing changed.
TEST_F(Configuration, CreneauIndiceEtGenreHorsDeLeurGroupe) {
  const std::string suspension = Suspension(Bloc().GetSuspensionImport());
  const std::string lecture = Lecture();
  const TypeActivationsParGenreRepas repas = Bloc().GetActivationsParGenreRepas();
  const std::vector<std::function<void()>> appels = {
      [&] { Config->ModifierActivationParGenreRepas(true, static_cast<TypeGenreRepasEleve>(2)); },
      [&] { Config->ModifierCreneauxSuspensionImport(0, true, 0.25, 0.5); },
      [&] { Config->ModifierCreneauxSuspensionImport(3, true, 0.25, 0.5); },
      [&] { Config->ModifierCreneauxSuspensionImport(-1, true, 0.25, 0.5); },
      [&] { Import->ModifierDateGenerationQeL(46000.0, 8); },
      [&] { Import->ModifierDateGenerationQeL(46000.0, 0xFFFFFFFFu); },
  };
  for (size_t i = 0; i < appels.size(); ++i) {
    EXPECT_THROW(appels[i](), EArgumentInvalide) << i;
    EXPECT_EQ(Suspension(Bloc().GetSuspensionImport()), suspension) << i;
    EXPECT_EQ(Lecture(), lecture) << i;
    EXPECT_TRUE(Bloc().GetActivationsParGenreRepas() == repas) << i;
    EXPECT_TRUE(Operations.empty()) << i;
  }
}

}  // namespace ServicesConfigurationTest
