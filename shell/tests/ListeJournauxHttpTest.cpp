#include "shell/ListeJournauxHttp.h"

#include <gtest/gtest.h>

#include "DossierEssaiJournaux.h"
#include "shell/CustomJournal.h"
#include "shell/PersistanceParametresApplicatif.h"

namespace ListeJournauxHttpTest {

namespace {

class TJournalListe : public TCustomJournal {
 public:
  TJournalListe(const Chaine& ANom, bool AActif) : TCustomJournal(ANom, u"/inutilise/.log", AActif, 0, true) {}
  Chaine GetTypeMime() override { return u"text/plain"; }
  void Ecrire(const Chaine& ATexte) override { EcrireLigne(ATexte); }
};

IPtr<IAdministrationJournal> Admin(TCustomJournal& AJournal) {
  return Supports<IAdministrationJournal>(AJournal.CommeInterface());
}

IPtr<IPersistanceParametresApplicatif> Persistance(const DossierEssaiJournaux& ADossier) {
  return IPtr<IPersistanceParametresApplicatif>(
      new TPersistanceParametresApplicatif(ADossier.CheminU("Serveur.xcfg"), nullptr));
}

}  // namespace

TEST(ListeJournauxHttp, EtatActifConserveDansLeFichierDeParametres) {
  DossierEssaiJournaux dossier;
  {
    TJournalListe traces(u"TracesICS", false);
    TListeJournauxHttp liste(Persistance(dossier));
    liste.AjouterJournal(Admin(traces), u"TRACES_ICS");
    traces.SetActif(true);
    liste.Ecrire(u"TracesICS");
  }
  const std::string xcfg = DossierEssaiJournaux::Lire(dossier.Chemin("Serveur.xcfg"));
  EXPECT_NE(xcfg.find("<TRACES_ICS VERSION=\"1\">"), std::string::npos) << xcfg;
  EXPECT_NE(xcfg.find("<ACTIF>1</ACTIF>"), std::string::npos) << xcfg;

  // A later run reads it back over the creator's state.
  TJournalListe traces(u"TracesICS", false);
  TListeJournauxHttp liste(Persistance(dossier));
  liste.AjouterJournal(Admin(traces), u"TRACES_ICS");
  EXPECT_TRUE(traces.GetActif());

  traces.SetActif(false);
  liste.Ecrire(u"TracesICS");
  const std::string inactif = DossierEssaiJournaux::Lire(dossier.Chemin("Serveur.xcfg"));
  EXPECT_EQ(inactif.find("ACTIF"), std::string::npos) << inactif;
  EXPECT_NE(inactif.find("TRACES_ICS"), std::string::npos) << inactif;
  TJournalListe relu(u"Relu", true);
  TListeJournauxHttp autre(Persistance(dossier));
  autre.AjouterJournal(Admin(relu), u"TRACES_ICS");
  EXPECT_FALSE(relu.GetActif());
}

TEST(ListeJournauxHttp, LectureDesValeursDActif) {
  struct Cas {
    const char* nom;
    const char* noeud;
    bool etatCreateur;
    bool attendu;
  };
  const Cas kCas[] = {
      {"ACTIF 1", "<J VERSION=\"1\"><ACTIF>1</ACTIF></J>", false, true},
      {"ACTIF 7", "<J VERSION=\"1\"><ACTIF>7</ACTIF></J>", false, true},
      {"ACTIF 0", "<J VERSION=\"1\"><ACTIF>0</ACTIF></J>", true, false},
      {"ACTIF pas un nombre", "<J VERSION=\"1\"><ACTIF>oui</ACTIF></J>", true, false},
      {"noeud sans ACTIF", "<J VERSION=\"1\"/>", true, false},
      {"noeud absent : etat du createur (actif)", "<AUTRE/>", true, true},
      {"noeud absent : etat du createur (inactif)", "<AUTRE/>", false, false},
  };
  for (const Cas& c : kCas) {
    DossierEssaiJournaux dossier;
    DossierEssaiJournaux::Ecrire(dossier.Chemin("Serveur.xcfg"),
                                 std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT>") + c.noeud + "</ROOT>");
    TJournalListe journal(u"Journal", c.etatCreateur);
    TListeJournauxHttp liste(Persistance(dossier));
    liste.AjouterJournal(Admin(journal), u"J");
    EXPECT_EQ(journal.GetActif(), c.attendu) << c.nom;
  }
}

TEST(ListeJournauxHttp, SansPersistanceNiNoeudRienNEstLuNiEcrit) {
  DossierEssaiJournaux dossier;
  TJournalListe journal(u"Saisie", true);
  TListeJournauxHttp liste(nullptr);
  liste.AjouterJournal(Admin(journal), u"SAISIE");
  liste.Ecrire(u"Saisie");
  EXPECT_TRUE(journal.GetActif());
  TListeJournauxHttp::Ecrire(nullptr, u"SAISIE", true);
  // The journal outlives the list that holds it.
  TJournalListe sansNoeud(u"SansNoeud", true);
  TListeJournauxHttp avecPersistance(Persistance(dossier));
  avecPersistance.AjouterJournal(Admin(sansNoeud), u"");
  avecPersistance.Ecrire(u"SansNoeud");
  avecPersistance.Ecrire(u"Inconnu");
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("Serveur.xcfg")));
}

TEST(ListeJournauxHttp, JournauxParNomDansLOrdreDesNoms) {
  TJournalListe saisie(u"Saisie", false);
  TJournalListe acces(u"AccesEspace", false);
  TJournalListe blacklist(u"Blacklist", false);
  TJournalListe doublon(u"Saisie", false);
  TListeJournauxHttp liste(nullptr);
  liste.AjouterJournal(Admin(saisie), u"");
  liste.AjouterJournal(Admin(acces), u"");
  liste.AjouterJournal(Admin(blacklist), u"");
  liste.AjouterJournal(Admin(doublon), u"");
  const auto journaux = liste.GetListeJournaux();
  ASSERT_EQ(journaux.size(), 3u);
  EXPECT_EQ(journaux[0]->GetNom(), u"AccesEspace");
  EXPECT_EQ(journaux[1]->GetNom(), u"Blacklist");
  EXPECT_EQ(journaux[2]->GetNom(), u"Saisie");
  EXPECT_EQ(liste.GetJournal(u"Saisie"), Admin(saisie));
  EXPECT_FALSE(liste.GetJournal(u"saisie"));
}

}  // namespace ListeJournauxHttpTest
