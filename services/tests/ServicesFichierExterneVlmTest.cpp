// The web server's external-file service and its anti-virus check: the
// contents written as the common service writes them without a provider,
// with scanning off or when empty; a scripted ICAP server's answers (clean,
// infected with or without a threat name, unreadable) and a server that is
// not there, with the events they journal; the real c-icap peer, answering
// at once, slowly or never, then stopped; and the parameter group from
// which the program's provider reads the settings.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/FluxSerialisable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/communication/ImplServiceVlm_FichierExterne.h"
#include "services/communication/ParametresAntiVirus.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DossiersFichiersExternesEssai.h"
#include "services/tests/EcouteurIcapEssai.h"
#include "services/tests/EicarEssai.h"
#include "services/tests/EssaiFichiersExternes.h"
#include "services/tests/PairIcapEssai.h"
#include "services/tests/RelaisIcapEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "shell/I_JournalEvenements.h"
#include "shell/IncidentsConfiguration.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "tables/communication/TableCP_FichierExterne.h"

namespace ServicesFichierExterneVlmTest {

namespace fs = std::filesystem;
using namespace ResultatsServicesEssai;

class TFournisseurEssai final : public TObjetInterfacable, public IFournisseurParametresSse {
 public:
  explicit TFournisseurEssai(const TypeParametresSse& AParametres)
      : TObjetInterfacable(true), FParametres(AParametres) {}
  TypeParametresSse GetParametresSse() override { return FParametres; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFournisseurEssai, IFournisseurParametresSse>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TypeParametresSse FParametres;
};

// The events written, one line each: "category|priority|title|text|level".
class TJournauxEssai final : public TObjetInterfacable, public IJournauxEvenements {
 public:
  TJournauxEssai() : TObjetInterfacable(true) {}
  void Initialiser() override {}
  void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                        const Chaine& ADetail, uint32_t ANiveau) override {
    Evenements.push_back(VersUtf8(ACategorie) + "|" + VersUtf8(APriorite) + "|" + VersUtf8(ADescription) + "|" +
                         VersUtf8(ADetail) + "|" + std::to_string(ANiveau));
  }
  void AjouterCategorie(const Chaine&, const Chaine&, const Chaine&, bool, uint32_t, uint32_t) override {}
  void SetNiveauActivation(const Chaine&, uint32_t) override {}
  void SetActif(int32_t, bool) override {}
  IPtr<IJournalEvenements> GetJournal(int32_t) override { return IPtr<IJournalEvenements>(); }
  Chaine GetNomFichier(int32_t) override { return Chaine(); }
  int64_t GetTaille(int32_t) override { return 0; }
  void Afficher(int32_t) override {}
  std::vector<std::string> Evenements;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TJournauxEssai, IJournauxEvenements>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class FichierExterneVlm : public TEssaiFichiersExternes {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PreparerFichiersExternes("/tmp/mk-fichier-externe-vlm-XXXXXX", {{1, u"DocJoint", {}}}));
    Service = CreerService<TServiceFichierExterneVlm>(B->Liste(), &B->Base(), B->NetBase());
    JournauxAvant = GetExtensionTypee<IJournauxEvenements>();
    Journaux = new TJournauxEssai();
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       IPtr<IInterface>(Journaux->CommeInterface()));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IFournisseurParametresSse::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    if (JournauxAvant)
      TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, IPtr<IInterface>(JournauxAvant));
    LibererFichiersExternes();
  }

  void Fournir(const TypeParametresSse& AParametres) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IFournisseurParametresSse::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IFournisseurParametresSse::IID,
        IPtr<IInterface>(static_cast<IFournisseurParametresSse*>(new TFournisseurEssai(AParametres))));
  }
  // The message of the creation's exception, or "(aucune exception)".
  std::string Creer(const Chaine& ANom, const std::string& AContenu) {
    return VersUtf8(MessageDe([&] {
      uint32_t numero = 0;
      Service->CreerFichier(ANom, 1, FluxEssai(AContenu).get(), numero);
    }));
  }
  fs::path Fichier(const std::string& ANom) const { return Programme / "DocJoint" / ANom; }
  uint32_t Lignes() const { return B->Base().XiFichierExterne()->NbArticles(); }

  TServiceFichierExterneVlm* Service = nullptr;
  IPtr<IJournauxEvenements> JournauxAvant;
  TJournauxEssai* Journaux = nullptr;
};

TEST_F(FichierExterneVlm, SansAnalyseCommeLeServiceCommun) {
  TEcouteurIcapEssai ecouteur({{"ICAP/1.0 200 OK\r\nX: Threat=Jamais;\r\n\r\n"}});
  EXPECT_EQ(Creer(u"sans.txt", "a"), "(aucune exception)");
  TypeParametresSse eteint = ecouteur.Parametres();
  eteint.FInterrogerServeur = false;
  Fournir(eteint);
  EXPECT_EQ(Creer(u"eteint.txt", "b"), "(aucune exception)");
  Fournir(ecouteur.Parametres());
  EXPECT_EQ(Creer(u"vide.txt", ""), "(aucune exception)");
  EXPECT_EQ(LireFichierEssai(Fichier("sans.txt")), "a");
  EXPECT_EQ(LireFichierEssai(Fichier("eteint.txt")), "b");
  EXPECT_TRUE(fs::exists(Fichier("vide.txt")));
  EXPECT_TRUE(ecouteur.Requetes().empty());
  EXPECT_TRUE(Journaux->Evenements.empty());
}

TEST_F(FichierExterneVlm, ReponsesDuServeurScripte) {
  struct Cas {
    const char* Reponse;
    const char* Message;  // nullptr: written
  };
  const Cas cas[] = {
      {"ICAP/1.0 204 No Content\r\nServer: Essai\r\n\r\n", nullptr},
      {"ICAP/1.0 200 OK\r\nX-Infection-Found: Type=0; Resolution=2; Threat=Eicar-Essai;\r\n\r\n",
       "Le fichier \"x.txt\" est infecté par le virus \"Eicar-Essai\"."},
      {"ICAP/1.0 200 OK\r\nServer: Essai\r\n\r\n", "Le fichier \"x.txt\" est infecté par le virus \"\"."},
      {"icap/1.0 204 No Content\r\n\r\n",
       "Le serveur Symantec Scan Engine %s a répondu ceci :\r\nicap/1.0 204 No Content"},
  };
  int32_t rang = 0;
  for (const Cas& c : cas) {
    const std::string dossier = "c" + std::to_string(++rang);
    TEcouteurIcapEssai ecouteur({{c.Reponse}});
    Fournir(ecouteur.Parametres());
    Journaux->Evenements.clear();
    const uint32_t avant = Lignes();
    const std::string resultat = Creer(DepuisUtf8(dossier + "\\x.txt"), "contenu");
    std::string attendu = c.Message != nullptr ? c.Message : "(aucune exception)";
    const size_t hote = attendu.find("%s");
    if (hote != std::string::npos) attendu.replace(hote, 2, "127.0.0.1:" + std::to_string(ecouteur.Port()));
    EXPECT_EQ(resultat, attendu) << c.Reponse;
    ASSERT_EQ(ecouteur.Requetes().size(), 1u) << c.Reponse;
    // The name part of the path is the one the server is told.
    EXPECT_NE(ecouteur.Requetes()[0].find("GET x.txt HTTP/1.1\r\n"), std::string::npos);
    if (c.Message == nullptr) {
      EXPECT_EQ(LireFichierEssai(Fichier(dossier + "/x.txt")), "contenu");
      EXPECT_TRUE(Journaux->Evenements.empty());
    } else {
      EXPECT_FALSE(fs::exists(Fichier(dossier + "/x.txt"))) << c.Reponse;
      EXPECT_EQ(Lignes(), avant) << c.Reponse;
      EXPECT_EQ(Journaux->Evenements,
                std::vector<std::string>{"AntiVirus|Avertissement|Fichier infecté|" + attendu + "|1"});
    }
  }
}

TEST_F(FichierExterneVlm, RefusDUneReecritureEtServeurAbsent) {
  EXPECT_EQ(Creer(u"r.txt", "ancien"), "(aucune exception)");
  {
    TEcouteurIcapEssai ecouteur({{"ICAP/1.0 200 OK\r\nX: Threat=V;\r\n\r\n"}});
    Fournir(ecouteur.Parametres());
    EXPECT_NE(MessageDe([&] { Service->ModifierFichier(1, FluxEssai("nouveau").get(), false); }),
              u"(aucune exception)");
    EXPECT_EQ(LireFichierEssai(Fichier("r.txt")), "ancien");
  }
  // The listener is gone: its port refuses the connection. The content
  // could not be scanned: it is refused all the same, and the failure of
  // the scan journaled.
  TypeParametresSse absent;
  {
    TEcouteurIcapEssai ecouteur({});
    absent = ecouteur.Parametres();
  }
  Fournir(absent);
  Journaux->Evenements.clear();
  const std::string echec =
      "La connexion au serveur Symantec Scan Engine 127.0.0.1:" + std::to_string(absent.FPortIpServeur) +
      " a échoué (111).";
  EXPECT_EQ(VersUtf8(MessageDe([&] { Service->ModifierFichier(1, FluxEssai("nouveau").get(), false); })), echec);
  EXPECT_EQ(LireFichierEssai(Fichier("r.txt")), "ancien");
  EXPECT_EQ(Journaux->Evenements,
            std::vector<std::string>{"AntiVirus|Anomalie|Échec de l'analyse anti-virus|" + echec + "|1"});
  // Nor is a new file written.
  const uint32_t avant = Lignes();
  EXPECT_EQ(Creer(u"n.txt", "nouveau"), echec);
  EXPECT_FALSE(fs::exists(Fichier("n.txt")));
  EXPECT_EQ(Lignes(), avant);
}

TEST_F(FichierExterneVlm, PairReel) {
  TPairIcapEssai pair;
  ASSERT_TRUE(pair.Demarrer()) << pair.Erreur();
  TypeParametresSse parametres;
  parametres.FInterrogerServeur = true;
  parametres.FAdresseIpServeur = 0x0100007F;  // 127.0.0.1 in network order
  parametres.FPortIpServeur = pair.Port();
  parametres.FTypeDeClient = u"Essai";
  Fournir(parametres);
  EXPECT_EQ(Creer(u"propre.txt", "hello"), "(aucune exception)");
  EXPECT_EQ(LireFichierEssai(Fichier("propre.txt")), "hello");
  const uint32_t avant = Lignes();
  EXPECT_EQ(Creer(u"x.txt", TexteEicarEssai()),
            "Le fichier \"x.txt\" est infecté par le virus \"Eicar-Test-Signature.UNOFFICIAL\".");
  EXPECT_FALSE(fs::exists(Fichier("x.txt")));
  EXPECT_EQ(Lignes(), avant);
  ASSERT_EQ(Journaux->Evenements.size(), 1u);
  EXPECT_TRUE(Journaux->Evenements[0].starts_with("AntiVirus|Avertissement|Fichier infecté|"))
      << Journaux->Evenements[0];

  // Slower than 3 s, within the time-out of the parameters: scanned, and
  // found clean (a content that could not be scanned would be refused).
  {
    TRelaisIcapEssai lent(pair.Port(), 3500);
    Fournir(lent.Parametres(10000));
    Journaux->Evenements.clear();
    EXPECT_EQ(Creer(u"lent.txt", "hello"), "(aucune exception)");
    EXPECT_EQ(LireFichierEssai(Fichier("lent.txt")), "hello");
    EXPECT_TRUE(Journaux->Evenements.empty());
  }
  // A server that never answers: once the time-out has passed the content,
  // not scanned, is refused, and the failure of the scan journaled.
  {
    TRelaisIcapEssai muet(pair.Port(), -1);
    Fournir(muet.Parametres(1000));
    Journaux->Evenements.clear();
    const uint32_t lignes = Lignes();
    const std::string resultat = Creer(u"muet.txt", "hello");
    EXPECT_NE(resultat.find("n'a pas répondu ou la réponse est incomplète (110)"), std::string::npos) << resultat;
    EXPECT_FALSE(fs::exists(Fichier("muet.txt")));
    EXPECT_EQ(Lignes(), lignes);
    ASSERT_EQ(Journaux->Evenements.size(), 1u);
    EXPECT_EQ(Journaux->Evenements[0], "AntiVirus|Anomalie|Échec de l'analyse anti-virus|" + resultat + "|1");
  }
  pair.Arreter();
  // The peer stopped: the connection is refused, the content with it.
  Fournir(parametres);
  Journaux->Evenements.clear();
  const std::string apres = Creer(u"apres.txt", "encore");
  EXPECT_NE(apres.find("a échoué (111)"), std::string::npos) << apres;
  EXPECT_FALSE(fs::exists(Fichier("apres.txt")));
  ASSERT_EQ(Journaux->Evenements.size(), 1u);
  EXPECT_TRUE(Journaux->Evenements[0].starts_with("AntiVirus|Anomalie|Échec de l'analyse anti-virus|"));
}

TEST(ParametresAntiVirus, GroupeDuFichierDeParametres) {
  struct Cas {
    const char* Groupe;
    bool Actif;
    const char* Hote;
    const char* TypeClient;
    bool Incident;
    int32_t DelaiMs = 3000;
  };
  const Cas cas[] = {
      {"", false, "0.0.0.0", "C_ParametresSseParDefaut", false},
      {"<PARAMETRESANTIVIRUS><ADRESSE>10.0.0.5</ADRESSE></PARAMETRESANTIVIRUS>", false, "0.0.0.0",
       "C_ParametresSseParDefaut", false},
      {"<PARAMETRESANTIVIRUS><ACTIF>1</ACTIF><ADRESSE>10.0.0.5</ADRESSE><TYPECLIENT>Serveur</TYPECLIENT>"
       "</PARAMETRESANTIVIRUS>",
       true, "10.0.0.5", "Serveur", false},
      {"<PARAMETRESANTIVIRUS><ACTIF>1</ACTIF><ADRESSE>10.0.0.5</ADRESSE><PORT>11344</PORT></PARAMETRESANTIVIRUS>", true,
       "10.0.0.5:11344", "C_ParametresSseParDefaut", false},
      {"<PARAMETRESANTIVIRUS><ACTIF>1</ACTIF><ADRESSE>antivirus</ADRESSE></PARAMETRESANTIVIRUS>", false, "0.0.0.0",
       "C_ParametresSseParDefaut", true},
      {"<PARAMETRESANTIVIRUS><ACTIF>1</ACTIF><ADRESSE>10.0.0.5</ADRESSE><PORT>70000</PORT></PARAMETRESANTIVIRUS>",
       false, "0.0.0.0", "C_ParametresSseParDefaut", true},
      {"<PARAMETRESANTIVIRUS><ACTIF>1</ACTIF><ADRESSE>10.0.0.5</ADRESSE><DELAI>30</DELAI></PARAMETRESANTIVIRUS>", true,
       "10.0.0.5", "C_ParametresSseParDefaut", false, 30000},
      {"<PARAMETRESANTIVIRUS><ACTIF>1</ACTIF><ADRESSE>10.0.0.5</ADRESSE><DELAI>0</DELAI></PARAMETRESANTIVIRUS>", true,
       "10.0.0.5", "C_ParametresSseParDefaut", true, 3000},
      {"<PARAMETRESANTIVIRUS><ACTIF>1</ACTIF><ADRESSE>10.0.0.5</ADRESSE><DELAI>dix</DELAI></PARAMETRESANTIVIRUS>", true,
       "10.0.0.5", "C_ParametresSseParDefaut", true, 3000},
  };
  char modele[] = "/tmp/mk-parametres-antivirus-XXXXXX";
  ASSERT_NE(mkdtemp(modele), nullptr);
  const fs::path fichier = fs::path(modele) / "Serveur.xcfg";
  for (const Cas& c : cas) {
    std::ofstream(fichier, std::ios::trunc) << "<ROOT>" << c.Groupe << "</ROOT>";
    IncidentsConfiguration::Vider();
    IPtr<IPersistanceParametresApplicatif> persistance(
        new TPersistanceParametresApplicatif(DepuisUtf8(fichier.string()), IPtr<IRecuperateurConfiguration>()));
    IPtr<TParametresAntiVirus> parametres(new TParametresAntiVirus(persistance.get()));
    const TypeParametresSse lus = parametres->GetParametresSse();
    EXPECT_EQ(lus.FInterrogerServeur, c.Actif) << c.Groupe;
    EXPECT_EQ(VersUtf8(lus.GetHote()), c.Hote) << c.Groupe;
    EXPECT_EQ(VersUtf8(lus.FTypeDeClient), c.TypeClient) << c.Groupe;
    EXPECT_EQ(lus.FDelaiMs, c.DelaiMs) << c.Groupe;
    EXPECT_EQ(IncidentsConfiguration::Liste().size(), c.Incident ? 1u : 0u) << c.Groupe;
  }
  IncidentsConfiguration::Vider();
  fs::remove_all(modele);
}

}  // namespace ServicesFichierExterneVlmTest
