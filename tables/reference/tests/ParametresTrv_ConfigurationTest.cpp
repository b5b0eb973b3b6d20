// The general configuration block: defaults, the numbered operations (what
// each records, that a peer's replay gives the same settings, that only the
// changed values of a grouped operation travel), the notifications, and the
// automatic locking of past weeks.
#include "tables/settings/ParametresTrv_Configuration.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/ExceptionNet.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/reference/tests/ParametresBlocsEssai.h"

namespace ParametresTrv_ConfigurationTest {

namespace {

std::string B(bool AValeur) { return AValeur ? "1" : "0"; }

std::string EtatConfiguration(const TParametresConfiguration& c) {
  std::string etat = "PE=" + B(c.GetGestionParEleves()) + " GA=" + std::to_string(c.GetGenreAffichageRessourceEleve()) +
                     " RS=" + std::to_string(c.GetRangRessourceEleve()) + " AS=" + B(c.GetAfficherSequences()) +
                     " DPA=" + B(c.GetDisciplineProfesseurAffichee()) + " C=" + VersUtf8(c.GetCommentaireBase()) +
                     " H=" + VersUtf8(c.GetFichierRacineHTML()) +
                     " DV=" + VersUtf8(c.GetDomaineVerrouillageSemaines().VersChaineCourte()) +
                     " CA=" + B(c.GetClotureAutomatiqueSemaines()) + " DOS=" + B(c.GetNomFichierDOS()) +
                     " CN=" + B(c.GetCompresserFichierDeNotes()) + " FIL=" + B(c.GetGestionFilieres()) +
                     " DFSI=" + std::to_string(c.GetDateFinSuspensionImport());
  for (const TypeCreneauSuspensionImport& creneau : c.GetSuspensionImport().CreneauxSuspensionImport)
    etat += " S=" + B(creneau.Active) + "/" + std::to_string(creneau.HeureDebut) + "/" + std::to_string(creneau.HeureFin);
  etat += " NC=" + std::to_string(c.GetNumeroCourrier()) + " ENT=" + B(c.GetGestionEntrepriseActive()) +
          B(c.GetGestionENTActive()) + B(c.GetGestionAppelsNonFaits()) + " REPAS=" +
          B(c.GetActivationParGenreRepas(RepasMidi)) + B(c.GetActivationParGenreRepas(RepasSoir)) + " SRV=";
  const TypeParametresServiceParDefaut& s = c.GetParametresServiceParDefaut();
  for (bool drapeau : {bool(s.AvecSousServices), bool(s.AvecMoyennesSousServices), bool(s.AvecMoyenneMatiere),
                       bool(s.AppreciationParSousService), bool(s.ProfResponsable),
                       bool(s.AfficherProfServiceSansSousServices), bool(s.AfficherProfServiceMonoEnseignant),
                       bool(s.ToutProfSurLigneResponsable), bool(s.ProfSousMatiere), bool(s.MatiereSousService),
                       bool(s.MatiereProfSurMemeLigne)})
    etat += B(drapeau);
  etat += " DECO=" + B(c.GetActivationDeconnexionAutomatique()) + "/" +
          std::to_string(c.GetDelaiDeconnexionAutomatique()) +
          " TMAX=" + std::to_string(c.GetTailleMaxDocJointEtablissement()) + " CDT=" + B(c.GetVerrouillerCDTVises()) +
          " SC=" + B(c.GetSemainesCalendaires()) + " B2I=" + B(c.GetGestionB2I()) + " ECTS=" + B(c.GetGestionECTS()) +
          " BR=" + B(c.GetMiseAJourBrevet());
  return etat;
}

TDateTime D(int AAnnee, int AMois, int AJour) {
  return EncodeDate(static_cast<uint16_t>(AAnnee), static_cast<uint16_t>(AMois), static_cast<uint16_t>(AJour));
}

// The year 3 September 2025 to 3 July 2026 (week 1 begins on Monday 1
// September) and the block kept with the stand-in persistance.
struct TConfigurationEssai {
  TConfigurationEssai() : Annee(&Grille), Configuration(&Annee), Persistance(new TPersistanceParametresEssai()) {
    Grille.Initialiser();
    Annee.Initialiser();
    Annee.SetPremiereEtDerniereDate(D(2025, 9, 3), D(2026, 7, 3), false);
    Configuration.SetPersistance(IPtr<IPersistanceParametresBase>(Persistance.get()));
  }
  ~TConfigurationEssai() { Configuration.SetPersistance(nullptr); }

  TParametresGrille Grille;
  TParametresAnnee Annee;
  TParametresConfiguration Configuration;
  IPtr<TPersistanceParametresEssai> Persistance;
};

struct TCasOperation {
  const char* nom;
  std::function<void(TParametresConfiguration&)> changer;
  const char* journal;
};

TypeParametresServiceParDefaut ServiceInverse() {
  return {false, false, false, true, false, false, false, true, false, false, true};
}

const TCasOperation kOperations[] = {
    {"élèves", [](auto& c) { c.SetGestionParEleves(true); }, "avant ? op0[=b1] "},
    {"genre et rang", [](auto& c) { c.SetGenreAffichageEtRangRessourceEleve(greElevesDeNiveau, -2); },
     "avant ? op1[GA=c3,RS=i-2] "},
    {"genre", [](auto& c) { c.SetAffichageRessourceEleve(grePersonnalise); }, "avant ? op2[=c0] "},
    {"rang", [](auto& c) { c.SetRangRessourceEleve(7); }, "avant ? op3[=i7] "},
    {"séquences", [](auto& c) { c.SetAfficherSequences(true); }, "avant ? op4[=b1] "},
    {"discipline", [](auto& c) { c.SetDisciplineProfesseurAffichee(true); }, "avant ? op5[=b1] "},
    {"commentaire", [](auto& c) { c.SetCommentaireBase(u"Base 2026"); }, "avant ? op6[=s\"Base 2026\"] "},
    {"racine", [](auto& c) { c.SetFichierRacineHTML(u"index.html"); }, "avant ? op7[=s\"index.html\"] "},
    {"verrouillage",
     [](auto& c) { c.SetVerrouillageSemaines({TypeDomaine::DepuisImage(0x6), Boolean(true)}); },
     "avant ? op8[ClotureAuto=b1,DomaineVerrou=?] "},
    {"DOS", [](auto& c) { c.SetNomFichierDOS(true); }, "avant ? op9[=b1] "},
    {"compression", [](auto& c) { c.SetCompresserFichierDeNotes(false); }, "avant ? op10[=b0] "},
    {"filières", [](auto& c) { c.SetGestionFilieres(false); }, "avant ? op11[=b0] "},
    {"suspension",
     [](auto& c) {
       TypeSuspensionImport s = c.GetSuspensionImport();
       s.DateFinSuspensionImport = 46000;
       s.CreneauxSuspensionImport[1].Active = true;
       s.CreneauxSuspensionImport[1].HeureFin = 0.5;
       c.SetSuspensionImport(s);
     },
     "avant ? op12[DFSI=d46000,SA2=b1,SF2=d0.5] "},
    {"courrier", [](auto& c) { c.SetNumeroCourrier(41); }, "avant ? op13[=c41] "},
    {"entreprises", [](auto& c) { c.SetGestionEntrepriseActive(false); }, "avant ? op14[=b0] "},
    {"ENT", [](auto& c) { c.SetGestionENTActive(true); }, "avant ? op15[=b1] "},
    {"appels", [](auto& c) { c.SetGestionAppelsNonFaits(false); }, "avant ? op16[=b0] "},
    {"repas", [](auto& c) { c.SetActivationsParGenreRepas({Boolean(false), Boolean(true)}); },
     "avant ? op17[ADPM=b0,ADPS=b1] "},
    {"services", [](auto& c) { c.SetParametresServiceParDefaut(ServiceInverse()); },
     "avant ? op18[ASS=b0,AMSS=b0,AMM=b0,APSS=b1,PR=b0,APSSS=b0,APSME=b0,TPLR=b1,PSM=b0,MSS=b0,MPSML=b1] "},
    {"déconnexion", [](auto& c) { c.SetDeconnexionAutomatique({Boolean(true), 900}); },
     "avant ? op19[DECO=b1,DELAI=c900] "},
    {"pièces jointes", [](auto& c) { c.SetTailleMaxDocJointEtablissement(2048); }, "avant ? op20[=i2048] "},
    {"cahier de textes", [](auto& c) { c.SetVerrouillerCDTVises(true); }, "avant ? op21[=b1] "},
    {"semaines calendaires", [](auto& c) { c.SetSemainesCalendaires(true); }, "avant ? op22[=b1] "},
    {"B2I", [](auto& c) { c.SetGestionB2I(true); }, "avant ? op23[=b1] "},
    {"ECTS", [](auto& c) { c.SetGestionECTS(true); }, "avant ? op24[=b1] "},
    {"brevet", [](auto& c) { c.SetMiseAJourBrevet(true); }, "avant ? op25[=b1] "},
};

class TPublisherConfigurationEssai : public TPublisherParametresBase {
 protected:
  bool NotificationsSuspendues() const override { return false; }
};

struct TAbonneConfiguration {
  std::vector<std::string> Recus;
  void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void*) {
    std::string suffixe;
    for (const Chaine& partie : ASuffixe) suffixe += VersUtf8(partie) + "/";
    Recus.push_back(suffixe);
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TAbonneConfiguration::Recevoir); }
};

}  // namespace

TEST(ParametresConfiguration, ValeursParDefaut) {
  TConfigurationEssai e;
  EXPECT_EQ(EtatConfiguration(e.Configuration),
            "PE=0 GA=1 RS=0 AS=0 DPA=0 C=Ici, vous pouvez saisir un commentaire lié  à votre fichier. H= DV=[] CA=0 "
            "DOS=0 CN=1 FIL=1 DFSI=0.000000 S=0/0.333333/0.500000 S=0/0.583333/0.750000 NC=0 ENT=101 REPAS=10 "
            "SRV=11101110110 DECO=0/3600 TMAX=10240 CDT=0 SC=0 B2I=0 ECTS=0 BR=0");
  EXPECT_EQ(e.Configuration.GetSuspensionImport().CreneauxSuspensionImport[0].HeureDebut, 1.0 / 3);
  EXPECT_EQ(e.Configuration.GetSuspensionImport().CreneauxSuspensionImport[1].HeureDebut, 7.0 / 12);
  const std::string defauts = EtatConfiguration(e.Configuration);
  for (const TCasOperation& k : kOperations) k.changer(e.Configuration);
  ASSERT_NE(EtatConfiguration(e.Configuration), defauts);
  e.Persistance->FJournal.clear();
  e.Configuration.Initialiser();
  EXPECT_EQ(EtatConfiguration(e.Configuration), defauts);
  EXPECT_EQ(e.Persistance->FJournal, "");
}

TEST(ParametresConfiguration, ChaqueOperationEnregistreeEtRejouee) {
  for (const TCasOperation& k : kOperations) {
    TConfigurationEssai a;
    k.changer(a.Configuration);
    EXPECT_EQ(a.Persistance->FJournal, k.journal) << k.nom;
    TConfigurationEssai b;
    RejouerOperations(a.Persistance->FOperations, b.Configuration);
    EXPECT_EQ(EtatConfiguration(b.Configuration), EtatConfiguration(a.Configuration)) << k.nom;
    EXPECT_EQ(b.Persistance->FJournal, k.journal) << k.nom;
    a.Persistance->FJournal.clear();
    k.changer(a.Configuration);
    EXPECT_EQ(a.Persistance->FJournal, "") << k.nom;
  }
}

TEST(ParametresConfiguration, SeulesLesValeursChangeesVoyagent) {
  TConfigurationEssai e;
  auto& journal = e.Persistance->FJournal;
  e.Configuration.SetGenreAffichageEtRangRessourceEleve(greElevesDeClasse, 4);
  EXPECT_EQ(journal, "avant ? op1[RS=i4] ");
  journal.clear();
  e.Configuration.SetActivationParGenreRepas(RepasSoir, true);
  EXPECT_EQ(journal, "avant ? op17[ADPS=b1] ");
  EXPECT_TRUE(e.Configuration.GetActivationParGenreRepas(RepasMidi));
  journal.clear();
  TypeParametresServiceParDefaut service = e.Configuration.GetParametresServiceParDefaut();
  service.ProfSousMatiere = false;
  e.Configuration.SetParametresServiceParDefaut(service);
  EXPECT_EQ(journal, "avant ? op18[PSM=b0] ");
  journal.clear();
  e.Configuration.SetDeconnexionAutomatique({Boolean(false), 60});
  EXPECT_EQ(journal, "avant ? op19[DELAI=c60] ");
  journal.clear();
  TypeSuspensionImport suspension = e.Configuration.GetSuspensionImport();
  suspension.CreneauxSuspensionImport[0].HeureDebut = 1.0 / 3 + 1e-12;
  e.Configuration.SetSuspensionImport(suspension);
  EXPECT_EQ(journal.substr(0, 20), "avant ? op12[SD1=d0.") << "times compare exactly";
}

TEST(ParametresConfiguration, RejeuPartielGardeLesAutresValeurs) {
  TConfigurationEssai e;
  TParametresConfiguration& c = e.Configuration;
  c.SetGenreAffichageEtRangRessourceEleve(greElevesDeGroupe, 1);
  TDictionnaireParametres rang;
  rang.Add(u"RS", TParametresBase::CreerParametreInteger(9, u"RS"));
  c.ExecuterOperation(TParametresConfiguration::cOperationGenreAffichageEtRangRessourceEleve, rang);
  EXPECT_EQ(c.GetGenreAffichageRessourceEleve(), greElevesDeGroupe);
  EXPECT_EQ(c.GetRangRessourceEleve(), 9);

  TDictionnaireParametres creneau;
  creneau.Add(u"SA2", TParametresBase::CreerParametreBooleen(true, u"SA2"));
  c.ExecuterOperation(TParametresConfiguration::cOperationSuspensionImport, creneau);
  EXPECT_TRUE(c.GetSuspensionImport().CreneauxSuspensionImport[1].Active);
  EXPECT_FALSE(c.GetSuspensionImport().CreneauxSuspensionImport[0].Active);
  EXPECT_EQ(c.GetSuspensionImport().CreneauxSuspensionImport[1].HeureFin, 0.75);

  TDictionnaireParametres service;
  service.Add(u"MPSML", TParametresBase::CreerParametreBooleen(true, u"MPSML"));
  c.ExecuterOperation(TParametresConfiguration::cOperationParametresServiceParDefaut, service);
  EXPECT_TRUE(c.GetParametresServiceParDefaut().MatiereProfSurMemeLigne);
  EXPECT_TRUE(c.GetParametresServiceParDefaut().AvecSousServices);

  TDictionnaireParametres verrou;
  verrou.Add(u"DomaineVerrou", TParametresBase::CreerParametreDomaine(TypeDomaine::DepuisImage(0x10), u"DomaineVerrou"));
  c.ExecuterOperation(TParametresConfiguration::cOperationVerrouillageSemaines, verrou);
  EXPECT_EQ(VersUtf8(c.GetDomaineVerrouillageSemaines().VersChaineCourte()), "[4]");
  EXPECT_FALSE(c.GetClotureAutomatiqueSemaines());
}

TEST(ParametresConfiguration, RejeuIncompletEtValeursHorsEnumeration) {
  TConfigurationEssai e;
  const std::string avant = EtatConfiguration(e.Configuration);
  for (uint32_t operation = 0; operation <= 25; ++operation) {
    if (operation == 1 || operation == 8 || operation == 12 || operation == 17 || operation == 18 || operation == 19)
      continue;
    TDictionnaireParametres valeurs;
    valeurs.Add(u"GA", TParametresBase::CreerParametreCardinal(1, u"GA"));
    try {
      e.Configuration.ExecuterOperation(operation, valeurs);
      ADD_FAILURE() << operation;
    } catch (const EExceptionLectureFichier& erreur) {
      EXPECT_EQ(VersUtf8(erreur.Message()), "Nom de paramètres inconnu") << operation;
    }
  }
  TDictionnaireParametres genre;
  genre.Add(u"GA", TParametresBase::CreerParametreCardinal(4, u"GA"));
  EXPECT_THROW(e.Configuration.ExecuterOperation(1, genre), ERangeError);
  TDictionnaireParametres vide;
  for (uint32_t operation : {1u, 8u, 12u, 17u, 18u, 19u, 26u, 1000u}) e.Configuration.ExecuterOperation(operation, vide);
  EXPECT_EQ(EtatConfiguration(e.Configuration), avant);
  EXPECT_EQ(e.Persistance->FJournal, "");
}

TEST(ParametresConfiguration, SemainesCompareesSurLesSemainesValides) {
  TConfigurationEssai e;
  TypeDomaine horsAnnee;
  horsAnnee.Inclure(53);
  e.Configuration.SetVerrouillageSemaines({horsAnnee, Boolean(false)});
  EXPECT_EQ(e.Persistance->FJournal, "");
}

TEST(ParametresConfiguration, NotificationsApresModification) {
  TPublisherConfigurationEssai publisher;
  TConfigurationEssai e;
  e.Configuration.SetPublisher(&publisher);
  TAbonneConfiguration abonne;
  ASSERT_TRUE(publisher.GestionAbonnementParametreBase(true, abonne.Callback(), &e.Configuration, u"",
                                                       cNotifGenerique));
  // Recording off: the change is still notified.
  e.Persistance->FSansEnregistrement = true;
  e.Configuration.SetGestionFilieres(false);
  EXPECT_EQ(e.Persistance->FJournal, "avant ? ");
  e.Configuration.SetGestionFilieres(false);
  e.Configuration.SetDeconnexionAutomatique({Boolean(true), 3600});
  e.Configuration.SetTailleMaxDocJointEtablissement(1);
  e.Configuration.SetSemainesCalendaires(true);
  e.Configuration.SetGestionB2I(true);
  const std::vector<std::string> attendus = {"FILIERE/", "DECONNEXION/", "TAILLEMAXDOCJOINTETABLISSEMENT/",
                                             "SEMAINESCALENDAIRES/"};
  ASSERT_EQ(abonne.Recus.size(), attendus.size());
  for (size_t i = 0; i < attendus.size(); ++i)
    EXPECT_NE(abonne.Recus[i].find(attendus[i]), std::string::npos) << abonne.Recus[i];
  e.Configuration.SetPublisher(nullptr);
}

TEST(ParametresConfiguration, ClotureAutomatiqueDesSemaines) {
  TConfigurationEssai e;
  TParametresConfiguration& c = e.Configuration;
  // Wednesday of week 10 (week 1 begins on Monday 1 September 2025).
  FixerHorloge(D(2025, 11, 5) + 0.4);
  c.MAJSemainesClotureesSiClotureAutomatique();
  EXPECT_EQ(e.Persistance->FJournal, "") << "automatic closing is off";
  c.SetVerrouillageSemaines({DomaineVide, Boolean(true)});
  e.Persistance->FJournal.clear();
  c.MAJSemainesClotureesSiClotureAutomatique();
  EXPECT_EQ(VersUtf8(c.GetDomaineVerrouillageSemaines().VersChaineCourte()), "[1..9]");
  EXPECT_TRUE(c.GetClotureAutomatiqueSemaines());
  EXPECT_EQ(e.Persistance->FJournal, "avant ? op8[DomaineVerrou=?] ");
  e.Persistance->FJournal.clear();
  c.MAJSemainesClotureesSiClotureAutomatique();
  EXPECT_EQ(e.Persistance->FJournal, "") << "the same day again";

  // Weeks locked by hand stay; after the year, the last date counts; before
  // it, nothing is added.
  c.SetVerrouillageSemaines({TypeDomaine::DepuisImage(uint64_t(1) << 40), Boolean(true)});
  FixerHorloge(D(2026, 8, 20));
  c.MAJSemainesClotureesSiClotureAutomatique();
  EXPECT_EQ(VersUtf8(c.GetDomaineVerrouillageSemaines().VersChaineCourte()), "[1..43]");
  c.SetVerrouillageSemaines({TypeDomaine::DepuisImage(uint64_t(1) << 40), Boolean(true)});
  FixerHorloge(D(2025, 9, 2));
  c.MAJSemainesClotureesSiClotureAutomatique();
  EXPECT_EQ(VersUtf8(c.GetDomaineVerrouillageSemaines().VersChaineCourte()), "[40]");
  FixerHorloge(D(2025, 9, 5));
  c.MAJSemainesClotureesSiClotureAutomatique();
  EXPECT_EQ(VersUtf8(c.GetDomaineVerrouillageSemaines().VersChaineCourte()), "[40]") << "week 1";
  LibererHorloge();
}

// ================================================================ in a base

namespace {

class TBaseXiConfigurationEssai : public TBaseXi {
  MK_CLASSE(TBaseXiConfigurationEssai);

 public:
  explicit TBaseXiConfigurationEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}
  TParametresGrille* Grille = nullptr;
  TParametresAnnee* Annee = nullptr;
  TParametresLibelle* Libelle = nullptr;
  TParametresConfiguration* Configuration = nullptr;

 protected:
  void CreerParametres() override {
    Grille = new TParametresGrille();
    AjouterParametres(Grille);
    Annee = new TParametresAnnee(Grille);
    AjouterParametres(Annee);
    Libelle = new TParametresLibelle(Grille);
    AjouterParametres(Libelle);
    Configuration = new TParametresConfiguration(Annee);
    AjouterParametres(Configuration);
  }
  void CreerTables() override {}
};
MK_DEFINIR_CLASSE(TBaseXiConfigurationEssai, TBaseXi, nullptr)

class TContexteConfiguration : public TContexteParametresEssai {
 public:
  TContexteConfiguration() : TContexteParametresEssai(TBaseXi::Creer<TBaseXiConfigurationEssai>(0)) {
    auto* baseXi = static_cast<TBaseXiConfigurationEssai*>(BaseXi);
    baseXi->Grille->Initialiser();
    baseXi->Annee->Initialiser();
    Libelle = baseXi->Libelle;
    Libelle->Initialiser();
    Configuration = baseXi->Configuration;
    Attacher({{Libelle, cNomGroupeParametresLibelle}, {Configuration, cNomGroupeParametresConfiguration}});
  }
  TParametresLibelle* Libelle;
  TParametresConfiguration* Configuration;
};

}  // namespace

TEST(ParametresConfiguration, CommandesMP) {
  TContexteConfiguration c;
  c.Base->SetModeClientServeur(true);
  c.Libelle->SetLibelleSemaineA(u"A");
  c.Libelle->SetStrSequence(1, u"II");
  c.Configuration->SetNumeroCourrier(5);
  c.Configuration->SetGenreAffichageEtRangRessourceEleve(greElevesDeGroupe, -1);
  c.Configuration->SetVerrouillageSemaines({TypeDomaine::DepuisImage(0x6), Boolean(true)});
  const std::string libelle = HexTexte("PARAMBASE") + HexTexte("LIBL");
  const std::string configuration = HexTexte("PARAMBASE") + HexTexte("PCF");
  const std::string cardinal = HexTexte("TPARAMETRECARDINAL");
  const std::string entier = HexTexte("TPARAMETREINTEGER");
  const std::vector<std::string> attendues = {
      libelle + "00000000" + "01000000" + HexTexte("") + HexTexte("TPARAMETRESTRING") + HexTexte("A"),
      libelle + "08000000" + "02000000" + HexTexte("PL") + cardinal + "01000000" + HexTexte("ST") +
          HexTexte("TPARAMETRESTRING") + HexTexte("II"),
      configuration + "0D000000" + "01000000" + HexTexte("") + cardinal + "05000000",
      configuration + "01000000" + "02000000" + HexTexte("GA") + cardinal + "02000000" + HexTexte("RS") + entier +
          "FFFFFFFF",
      configuration + "08000000" + "02000000" + HexTexte("ClotureAuto") + HexTexte("TPARAMETREBOOLEEN") + "01" +
          HexTexte("DomaineVerrou") + HexTexte("TPARAMETREDOMAINE") + "0600000000000000",
  };
  EXPECT_EQ(c.Base->FCommandes, attendues);

  TContexteConfiguration pair;
  pair.Base->SetModeClientServeur(true);
  for (const std::string& hex : c.Base->FCommandes) EXPECT_FALSE(pair.ExecuterCommande(hex));
  EXPECT_EQ(EtatConfiguration(*pair.Configuration), EtatConfiguration(*c.Configuration));
  EXPECT_EQ(VersUtf8(pair.Libelle->GetLibelleSemaineA()), "A");
  EXPECT_EQ(VersUtf8(pair.Libelle->GetSequences()[1].StrSequence), "II");
  EXPECT_EQ(pair.Base->FCommandes, c.Base->FCommandes);
}

}  // namespace ParametresTrv_ConfigurationTest
