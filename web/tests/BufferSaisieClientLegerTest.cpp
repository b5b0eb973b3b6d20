#include "web/BufferSaisieClientLeger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/FluxSerialisable.h"
#include "link/DictionnaireFlux.h"
#include "link/ResultatsSaisieHttp.h"
#include "platform/BoucleMessages.h"
#include "platform/DocumentXml.h"
#include "services/interfaces/ServiceVlm_SaisieClientLeger.h"
#include "shell/CustomJournal.h"
#include "web/GettersServeurHttp.h"
#include "web/JournalSaisie.h"
#include "web/ThreadSaisieClientLeger.h"
#include "web/TraitementReponseSaisie.h"

struct TAccesTestBufferSaisie {
  static void Placer(THttpBufferSaisieClientLeger& ABuffer, uint32_t APremiere, uint32_t AProchaine) {
    ABuffer.FNumPremiereRequete = APremiere;
    ABuffer.FNumProchaineRequete = AProchaine;
  }
};

namespace BufferSaisieClientLegerTest {

namespace {

// Keeps every line of the journal "Saisie".
class TJournalSaisieEssai : public TCustomJournal {
 public:
  TJournalSaisieEssai() : TCustomJournal(u"Saisie", u"/inexistant/Journaux/Saisies/.log", true, 0, false) {}
  Chaine GetTypeMime() override { return u"text/plain"; }
  void Ecrire(const Chaine& ATexte) override { Lignes.push_back(VersUtf8(ATexte)); }
  std::vector<std::string> Lignes;
};

// The answer the response object of a finished input writes.
std::string Reponse(const IPtr<ITraitementReponseSaisie>& ATraitement) {
  const TDocumentXml document = TDocumentXml::Creer();
  const TNoeudXml racine = document.CreerElement(u"R");
  document.SetElementDocument(racine);
  EXPECT_TRUE(ATraitement->EcrireReponse(racine));
  return VersUtf8(racine.Xml());
}

IPtr<IResultat> R(IResultatSaisieHttp* AResultat) { return IPtr<IResultat>(AResultat); }

class BufferSaisieClientLeger : public ::testing::Test {
 protected:
  void SetUp() override { FJournal = std::make_unique<TJournalSaisieEssai>(); }
  uint32_t Ecrire(const Chaine& AId = u"id", uint32_t AGenre = 2) {
    uint32_t id = 0;
    EXPECT_EQ(FBuffer.EcrireRequeteSaisie(AGenre, u"<Saisie/>", AId, id, nullptr), RER_OK);
    return id;
  }
  void LireEtSupprimer(const IPtr<IResultat>& AResultat = nullptr) {
    Chaine parametres;
    TDictionnaireFlux* flux = nullptr;
    ASSERT_TRUE(FBuffer.LireRequete(parametres, flux));
    FBuffer.SupprimerRequete(AResultat);
  }

  // Owned here: the journal leaves the registry of journals with the test.
  std::unique_ptr<TJournalSaisieEssai> FJournal;
  THttpBufferSaisieClientLeger FBuffer;
};

TEST_F(BufferSaisieClientLeger, IdentifiantsCroissantsAuDelaDuTour) {
  EXPECT_TRUE(FBuffer.GetEstVide());
  EXPECT_EQ(Ecrire(), 1u);
  LireEtSupprimer();
  for (uint32_t attendu = 2; attendu <= 5003; ++attendu) {
    ASSERT_EQ(Ecrire(), attendu);
    LireEtSupprimer();
  }
  EXPECT_TRUE(FBuffer.GetEstVide());
  EXPECT_EQ(Ecrire(), 5004u);
  EXPECT_EQ(FBuffer.GetNombreRequetes(), 1u);
}

TEST_F(BufferSaisieClientLeger, RefusPleinSatureArrete) {
  struct Cas {
    uint32_t premiere, prochaine;
    bool arrete;
    TypeReponseEcritureRequete attendu;
  };
  const Cas cas[] = {
      {1, 4001, false, RER_OK},            // 4,000 held: still accepted
      {1, 4002, false, RER_BufferSature},  // 4,001 held
      {1, 5000, false, RER_BufferPlein},   // 4,999 held: fullness first
      {3000, 2999, true, RER_BufferPlein}, // full across the wrap, stopped too
      {2000, 1001, false, RER_BufferSature},  // 4,001 held across the wrap
      {1, 1, true, RER_BufferArrete},      // empty but stopped
  };
  for (const Cas& c : cas) {
    THttpBufferSaisieClientLeger buffer;
    TAccesTestBufferSaisie::Placer(buffer, c.premiere, c.prochaine);
    if (c.arrete) buffer.Arreter();
    uint32_t id = 77;
    EXPECT_EQ(buffer.AjouterStream(u"x", u"f", nullptr, false), c.attendu) << c.premiere << "," << c.prochaine;
    EXPECT_EQ(buffer.EcrireRequeteSaisie(1, u"p", u"x", id, nullptr), c.attendu) << c.premiere << "," << c.prochaine;
    EXPECT_EQ(id, c.attendu == RER_OK ? 1u : 77u);
  }
}

TEST_F(BufferSaisieClientLeger, ArreteLivreEncoreCeQuIlTient) {
  Ecrire(u"a");
  FBuffer.Arreter();
  EXPECT_TRUE(FBuffer.GetEstArrete());
  uint32_t id = 0;
  EXPECT_EQ(FBuffer.EcrireRequeteSaisie(2, u"p", u"b", id, nullptr), RER_BufferArrete);
  EXPECT_EQ(id, 0u);
  Chaine parametres;
  TDictionnaireFlux* flux = nullptr;
  EXPECT_TRUE(FBuffer.LireRequete(parametres, flux));
  EXPECT_EQ(parametres, u"<Saisie/>");
  FBuffer.Activer();
  EXPECT_EQ(FBuffer.EcrireRequeteSaisie(2, u"p", u"b", id, nullptr), RER_OK);
  EXPECT_EQ(id, 2u);
}

TEST_F(BufferSaisieClientLeger, ScrutationEnCoursPuisReponseUneSeuleFois) {
  const uint32_t premier = Ecrire(u"a");
  const uint32_t second = Ecrire(u"b");
  uint32_t position = 0;
  bool enCours = true;
  IPtr<ITraitementReponseSaisie> traitement;
  EXPECT_TRUE(FBuffer.UneRequeteSaisiesEstEnAttente(second, position, enCours, traitement));
  EXPECT_EQ(position, 2u);
  EXPECT_FALSE(enCours);
  Chaine parametres;
  TDictionnaireFlux* flux = nullptr;
  ASSERT_TRUE(FBuffer.LireRequete(parametres, flux));
  EXPECT_TRUE(FBuffer.UneRequeteSaisiesEstEnAttente(premier, position, enCours, traitement));
  EXPECT_EQ(position, 1u);
  EXPECT_TRUE(enCours);
  EXPECT_FALSE(traitement);
  FBuffer.SupprimerRequete(R(new TSuccesSaisieHttp(u"ok")));
  EXPECT_FALSE(FBuffer.UneRequeteSaisiesEstEnAttente(premier, position, enCours, traitement));
  ASSERT_TRUE(traitement);
  EXPECT_EQ(Reponse(traitement), "<R><MessageSucces/></R>");
  EXPECT_FALSE(FBuffer.UneRequeteSaisiesEstEnAttente(premier, position, enCours, traitement));
  EXPECT_FALSE(traitement);
  EXPECT_FALSE(FBuffer.UneRequeteSaisiesEstEnAttente(999, position, enCours, traitement));
  EXPECT_FALSE(traitement);
}

TEST_F(BufferSaisieClientLeger, DocumentsDeLaSaisieEtLignesDuJournal) {
  TFluxSerialisable document;
  document.Write("abcde", 5);
  EXPECT_EQ(FBuffer.AjouterStream(u"s1", u"doc", &document, false), RER_OK);
  auto* possede = new TFluxSerialisable;
  possede->Write("xyz", 3);
  EXPECT_EQ(FBuffer.AjouterStream(u"s1", u"doc2", possede, true), RER_OK);
  Ecrire(u"s1", 6);
  Ecrire(u"s2", 7);
  Chaine parametres;
  TDictionnaireFlux* flux = nullptr;
  ASSERT_TRUE(FBuffer.LireRequete(parametres, flux));
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(flux->Nombre(), 2);
  EXPECT_EQ(flux->TailleTotale(), 8);
  FBuffer.SupprimerRequete(nullptr);
  ASSERT_TRUE(FBuffer.LireRequete(parametres, flux));
  EXPECT_EQ(flux, nullptr);
  FBuffer.SupprimerRequete(nullptr);
  // The documents of a removed input are gone with it.
  Ecrire(u"s1", 6);
  ASSERT_TRUE(FBuffer.LireRequete(parametres, flux));
  EXPECT_EQ(flux, nullptr);
  EXPECT_EQ(FJournal->Lignes, (std::vector<std::string>{
                                  "EcrireRequeteSaisie> IdRequete : 1; IdSaisie : s1; Genre : 6;",
                                  "EcrireRequeteSaisie> IdRequete : 2; IdSaisie : s2; Genre : 7;",
                                  "LireRequete> IdRequete : 1; IdSaisie : s1; Genre : 6; taille : 8;",
                                  "SupprimerRequete> IdRequete : 1; IdSaisie : s1; Genre : 6;",
                                  "LireRequete> IdRequete : 2; IdSaisie : s2; Genre : 7;",
                                  "SupprimerRequete> IdRequete : 2; IdSaisie : s2; Genre : 7;",
                                  "EcrireRequeteSaisie> IdRequete : 3; IdSaisie : s1; Genre : 6;",
                                  "LireRequete> IdRequete : 3; IdSaisie : s1; Genre : 6;",
                              }));
}

TEST_F(BufferSaisieClientLeger, RefusJamaisPerduEnSilence) {
  struct Cas {
    TypeReponseEcritureRequete code;
    const char* detail;
  };
  const Cas cas[] = {
      {RER_BufferPlein, "Le serveur est occupé"},
      {RER_BufferSature, "Le serveur est occupé"},
      {RER_BufferArrete, "La publication est arrêtée"},
  };
  for (const Cas& c : cas) {
    FJournal->Lignes.clear();
    const TDocumentXml document = TDocumentXml::Creer();
    document.SetElementDocument(document.CreerElement(u"R"));
    EXPECT_TRUE(RepondreRefusSaisie(c.code, u"s9", 10, document.ElementDocument()));
    const std::string xml = VersUtf8(document.ElementDocument().Xml());
    EXPECT_EQ(xml.rfind(std::string("<R><MessageErreur><Detail L=\"") + c.detail, 0), 0u) << xml;
    ASSERT_EQ(FJournal->Lignes.size(), 1u);
    EXPECT_EQ(FJournal->Lignes[0].rfind(std::string("EcrireRequeteSaisie> Refus : ") + c.detail, 0), 0u);
    EXPECT_NE(FJournal->Lignes[0].find("; IdSaisie : s9; Genre : 10;"), std::string::npos);
  }
  const TDocumentXml document = TDocumentXml::Creer();
  document.SetElementDocument(document.CreerElement(u"R"));
  FJournal->Lignes.clear();
  EXPECT_FALSE(RepondreRefusSaisie(RER_OK, u"s9", 10, document.ElementDocument()));
  EXPECT_EQ(VersUtf8(document.ElementDocument().Xml()), "<R/>");
  EXPECT_TRUE(FJournal->Lignes.empty());
}

TEST(TraitementReponseSaisie, MessagesSelonLeResultat) {
  struct Cas {
    const char* nom;
    IResultatSaisieHttp* resultat;
    const char* attendu;
  };
  const IPtr<TResultatOperationSaisieHttp> operation(new TResultatOperationSaisieHttp);
  operation->AjouterResultat(R(new TSuccesSaisieHttp(u"a")));
  operation->AjouterResultat(R(new TAnnulationSaisieHttp(u"b")));
  const Cas cas[] = {
      {"succes", new TSuccesSaisieHttp(u"s"), "<R><MessageSucces/></R>"},
      {"annulation", new TAnnulationSaisieHttp(u"a"), "<R><MessageAnnulation/></R>"},
      {"erreur", new TErreurSaisieHttp(u"e"), "<R><MessageErreur/></R>"},
      {"critique", new TErreurCritiqueSaisieHttp(u"c"), "<R><MessageErreur/></R>"},
      {"sans genre", new TResultatSaisieHttp_(u"?"), "<R/>"},
      {"operation", operation.get(), "<R><MessageAnnulation/></R>"},
  };
  for (const Cas& c : cas) {
    const IPtr<ITraitementReponseSaisie> traitement(new TTraitementReponseSaisie);
    traitement->SetResultatSaisie(R(c.resultat));
    EXPECT_EQ(Reponse(traitement), c.attendu) << c.nom;
  }
  // Without a result, or with a result that is no input result.
  const IPtr<ITraitementReponseSaisie> vide(new TTraitementReponseSaisie);
  vide->SetResultatSaisie(IPtr<IResultat>(new TResultat));
  const TDocumentXml document = TDocumentXml::Creer();
  document.SetElementDocument(document.CreerElement(u"R"));
  EXPECT_FALSE(vide->EcrireReponse(document.ElementDocument()));
  EXPECT_FALSE(vide->EcrireReponse(TNoeudXml()));
}

TEST(JournalSaisie, IdentifiantsJamaisEcrits) {
  const Chaine motDePasse =
      u"<Requete A=\"1\"><Ancien>secret1</Ancien><Nouveau V=\"secret2\"><![CDATA[secret3]]></Nouveau>"
      u"<Saisie G=\"10\"/><Espace G=\"3\"/></Requete>";
  const std::string journal = VersUtf8(ParametresSaisiePourJournal(motDePasse));
  EXPECT_EQ(journal.find("secret"), std::string::npos) << journal;
  EXPECT_NE(journal.find("<Saisie G=\"10\"/>"), std::string::npos) << journal;
  EXPECT_NE(journal.find("<Espace G=\"3\"/>"), std::string::npos) << journal;
  for (const char16_t* genre : {u"11", u"13"}) {
    const Chaine texte = u"<R><Saisie G=\"" + Chaine(genre) + u"\"/><Login>secret</Login></R>";
    EXPECT_EQ(VersUtf8(ParametresSaisiePourJournal(texte)).find("secret"), std::string::npos);
  }
  const Chaine notes = u"<R><Saisie G=\"2\"/><Note>12,5</Note></R>";
  EXPECT_EQ(ParametresSaisiePourJournal(notes), notes);
  EXPECT_EQ(VersUtf8(ParametresSaisiePourJournal(u"<R><Saisie G=\"10\"/>secret")), "[Paramètres illisibles]");
}

// ------------------------------------------------------------ the input thread

// An input service whose answer the test scripts; it checks that it runs on
// the main thread.
class TServiceSaisieEssai : public TObjetInterfacable, public IServiceSaisieClientLeger {
 public:
  TServiceSaisieEssai() : TObjetInterfacable(true) {}
  IPtr<IResultat> TraiterSaisie(const Chaine& AParametres, TObject* ADictionnaireFlux) override {
    SurThreadPrincipal = SurThreadPrincipal && std::this_thread::get_id() == FThreadPrincipal;
    Recues.push_back(VersUtf8(AParametres));
    auto* flux = dynamic_cast<TDictionnaireFlux*>(ADictionnaireFlux);
    Tailles.push_back(flux ? flux->TailleTotale() : -1);
    if (Lever) throw Exception(u"panne du serveur");
    return Reponse;
  }
  std::vector<std::string> Recues;
  std::vector<int64_t> Tailles;
  IPtr<IResultat> Reponse;
  bool Lever = false;
  bool SurThreadPrincipal = true;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSaisieEssai, IServiceSaisieClientLeger>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  std::thread::id FThreadPrincipal = std::this_thread::get_id();
};

class ThreadSaisieClientLeger : public BufferSaisieClientLeger {
 protected:
  // The journal lines the input thread posted are written before the next
  // test's journal exists.
  void TearDown() override { TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(50)); }
  // Runs the main loop until the input AId is finished; its response object.
  IPtr<ITraitementReponseSaisie> Attendre(uint32_t AId) {
    IPtr<ITraitementReponseSaisie> traitement;
    const bool fini = TraiterMessagesJusqua(
        [&] {
          uint32_t position = 0;
          bool enCours = false;
          return !FBuffer.UneRequeteSaisiesEstEnAttente(AId, position, enCours, traitement) && traitement;
        },
        std::chrono::seconds(20));
    EXPECT_TRUE(fini);
    return traitement;
  }
  IPtr<TServiceSaisieEssai> FService{new TServiceSaisieEssai};
};

TEST_F(ThreadSaisieClientLeger, ResultatsDuServiceSurLeThreadPrincipal) {
  THttpThreadSaisieClientLeger thread(&FBuffer, [this] { return IPtr<IServiceSaisieClientLeger>(FService.get()); });
  struct Cas {
    IResultatSaisieHttp* reponse;
    const char* attendu;
  };
  const Cas cas[] = {
      {new TSuccesSaisieHttp(u"ok"), "<R><MessageSucces/></R>"},
      {new TAnnulationSaisieHttp(u"non"), "<R><MessageAnnulation/></R>"},
      {new TErreurSaisieHttp(u"refus"), "<R><MessageErreur/></R>"},
      {new TErreurCritiqueSaisieHttp(u"grave"), "<R><MessageErreur/></R>"},
  };
  TFluxSerialisable document;
  document.Write("12345678", 8);
  ASSERT_EQ(FBuffer.AjouterStream(u"avecDoc", u"piece", &document, false), RER_OK);
  uint32_t n = 0;
  for (const Cas& c : cas) {
    FService->Reponse = R(c.reponse);
    const uint32_t id = Ecrire(n == 0 ? u"avecDoc" : u"sansDoc");
    EXPECT_EQ(Reponse(Attendre(id)), c.attendu);
    ++n;
  }
  EXPECT_TRUE(FService->SurThreadPrincipal);
  EXPECT_EQ(IServiceSaisieClientLeger::IID, cGUIDServiceSaisieClientLeger);
  EXPECT_EQ(DescriptionServiceSaisieClientLeger.NombreMethodes, 1);
  EXPECT_EQ(FService->Tailles, (std::vector<int64_t>{8, -1, -1, -1}));
  EXPECT_EQ(thread.NbRequetesTraitees(), 4u);
  // The critical error is journaled with the input.
  TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(50));
  bool critique = false;
  for (const std::string& ligne : FJournal->Lignes)
    critique = critique ||
               ligne == "TraiterSaisie> [Erreur Critique] ResultatSaisieHttp [Erreur Critique] grave;\r\n<Saisie/>\r\n";
  EXPECT_TRUE(critique);
}

TEST_F(ThreadSaisieClientLeger, ExceptionDuServiceDevientErreurCritique) {
  FService->Lever = true;
  THttpThreadSaisieClientLeger thread(&FBuffer, [this] { return IPtr<IServiceSaisieClientLeger>(FService.get()); });
  uint32_t id = 0;
  ASSERT_EQ(FBuffer.EcrireRequeteSaisie(10, u"<R><Saisie G=\"10\"/><MotDePasse>secret</MotDePasse></R>", u"m", id,
                                        nullptr),
            RER_OK);
  EXPECT_EQ(Reponse(Attendre(id)), "<R><MessageErreur/></R>");
  TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(50));
  bool journalise = false;
  for (const std::string& ligne : FJournal->Lignes) {
    EXPECT_EQ(ligne.find("secret"), std::string::npos) << ligne;
    journalise = journalise || ligne.rfind("TraiterSaisie> [Erreur] Exception; panne du serveur;\r\n<R>", 0) == 0;
  }
  EXPECT_TRUE(journalise);
}

TEST_F(ThreadSaisieClientLeger, ServiceNonRecenseDansLaListe) {
  THttpThreadSaisieClientLeger thread(&FBuffer, [] {
    return InterfaceComme<IServiceSaisieClientLeger>(
        TListeProxiesServicesInvocables().GetProxy(cGUIDServiceSaisieClientLeger));
  });
  const uint32_t id = Ecrire();
  EXPECT_EQ(Reponse(Attendre(id)), "<R><MessageErreur/></R>");
  TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(50));
  bool journalise = false;
  for (const std::string& ligne : FJournal->Lignes)
    journalise = journalise ||
                 ligne.find("Service non recensé {68671271-8CDE-40F5-AE28-FCF74AC2642C};\r\n<Saisie/>") != std::string::npos;
  EXPECT_TRUE(journalise);
}

TEST_F(ThreadSaisieClientLeger, FinPendantUnAppelEnAttente) {
  // The main loop never runs the posted call: the end drops it.
  auto thread = std::make_unique<THttpThreadSaisieClientLeger>(
      &FBuffer, [this] { return IPtr<IServiceSaisieClientLeger>(FService.get()); });
  Ecrire();
  thread.reset();
  TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(20));
  EXPECT_TRUE(FService->Recues.empty());
}

}  // namespace

}  // namespace BufferSaisieClientLegerTest
