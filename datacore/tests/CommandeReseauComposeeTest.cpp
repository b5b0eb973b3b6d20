// Composite commands: execution in list order with the results gathered,
// the request form as bytes (written by hand, datacore/format-ordres.md),
// hostile counts and elements, the empty reply form; the batch of
// notifications as a change command; the base-unloading command and its
// sending to the interlocutor of identifier 1.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "datacore/CommandeReseauComposee.h"
#include "datacore/ComportementCS.h"
#include "datacore/tests/InterlocuteurOrdresEssai.h"
#include "datacore/tests/NetEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "shell/GestionnaireInterlocuteurs.h"

namespace CommandeReseauComposeeTest {

std::vector<uint32_t>& JournalCRC() {
  static std::vector<uint32_t> journal;
  return journal;
}

// Executing it writes its number down; the number 0 answers an error.
class TCommandeNumeroCRC : public TCommandeReseau {
  MK_SERIALIZABLE(TCommandeNumeroCRC, TCommandeReseau);

 public:
  using TCommandeReseau::TCommandeReseau;
  static TCommandeNumeroCRC* Avec(uint32_t ANumero) {
    auto* commande = new TCommandeNumeroCRC(false);
    commande->SetParametreCardinal(1, ANumero);
    return commande;
  }
  void Traiter(IPtr<IResultat>& AResultat) override {
    AResultat.reset();
    const uint32_t numero = GetParametreCardinal(1);
    JournalCRC().push_back(numero);
    if (numero == 0) AResultat = NouvelleErreur(u"zéro refusé");
  }
};

class TCommandeVideCRC : public TCommandeReseau {
  MK_SERIALIZABLE(TCommandeVideCRC, TCommandeReseau);

 public:
  using TCommandeReseau::TCommandeReseau;
};

class TClientsConnectesCRC : public TObjetInterfacable, public IGestionnaireClientsConnectes {
 public:
  TClientsConnectesCRC() : TObjetInterfacable(true) {}
  void SignalerDechargementBase(int32_t AIdentConnexion) override { Connexions.push_back(AIdentConnexion); }
  std::vector<int32_t> Connexions;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TClientsConnectesCRC, IGestionnaireClientsConnectes>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

MK_DEFINIR_SERIALIZABLE(TCommandeNumeroCRC, TCommandeReseau, TInfoProprietePubliee{u"Numero", &TypeInfo_Cardinal, 1})
MK_DEFINIR_SERIALIZABLE(TCommandeVideCRC, TCommandeReseau)

std::string HexTexteCRC(const std::string& ATexte) {
  std::vector<uint8_t> octets{static_cast<uint8_t>(ATexte.size()), 0, 0, 0};
  octets.insert(octets.end(), ATexte.begin(), ATexte.end());
  return Hex(octets);
}

class CommandeReseauComposee : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerOrdresReseau();
    TCommandeNumeroCRC::GetMetaInfoClasse();
    TCommandeVideCRC::GetMetaInfoClasse();
    JournalCRC().clear();
  }
};

TEST_F(CommandeReseauComposee, OnzeCommandesDansLOrdre) {
  TCommandeReseauComposee composee(false, nullptr);
  for (uint32_t i = 1; i <= 11; ++i) composee.Ajouter(TCommandeNumeroCRC::Avec(i));
  IPtr<IResultat> resultat;
  composee.Envoyer(TComportementLocal::Classe(), 0, resultat);
  EXPECT_EQ(JournalCRC(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_FALSE(resultat);
}

TEST_F(CommandeReseauComposee, ResultatsRassemblesSousUneErreurSansMessage) {
  TCommandeReseauComposee composee(false, nullptr);
  composee.Ajouter(TCommandeNumeroCRC::Avec(4));
  composee.Ajouter(TCommandeNumeroCRC::Avec(0));
  composee.Ajouter(TCommandeNumeroCRC::Avec(6));
  composee.Ajouter(TCommandeNumeroCRC::Avec(0));
  IPtr<IResultat> resultat;
  composee.TraiterLocalement(resultat);
  EXPECT_EQ(JournalCRC(), (std::vector<uint32_t>{4, 0, 6, 0}));
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), u"");
  ASSERT_EQ(resultat->NombreResultats(), 2);
  EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(), u"zéro refusé");
}

TEST_F(CommandeReseauComposee, OctetsDUneNotification) {
  const IPtr<TInterlocuteurOrdresEssai> interlocuteur(new TInterlocuteurOrdresEssai(1));
  TNotificationsReseau notifications(interlocuteur.get());
  notifications.Ajouter(new TCommandeVideCRC(false));
  IPtr<IResultat> resultat;
  notifications.Envoyer(TComportementAsynchrone::Classe(), 0, resultat);
  ASSERT_EQ(interlocuteur->Envois.size(), 1u);
  EXPECT_EQ(interlocuteur->Envois[0].Requete,
            "14000000"
            "544E4F54494649434154494F4E53524553454155"  // "TNOTIFICATIONSRESEAU"
            "00"                                        // no reply awaited
            "01000000"                                  // one command
            "10000000"
            "54434F4D4D414E444556494445435243"  // "TCOMMANDEVIDECRC"
            "00");                              // its own reply-awaited byte
  EXPECT_TRUE(
      Supports<ICommandeModification>(static_cast<IInterface*>(static_cast<TObjetInterfacable*>(&notifications))));
}

TEST_F(CommandeReseauComposee, RelectureEtReponseVide) {
  TBytesStream flux(DepuisHex(HexTexteCRC("TCOMMANDERESEAUCOMPOSEE") + "01" + "02000000" +
                              HexTexteCRC("TCOMMANDENUMEROCRC") + "00" + "00" + HexTexteCRC("Numero") +
                              "00"
                              "00000000"
                              "07000000" +
                              HexTexteCRC("TCOMMANDENUMEROCRC") + "00" + "00" + HexTexteCRC("Numero") +
                              "00"
                              "00000000"
                              "08000000"));
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  std::unique_ptr<TObject> objet(formatter.ReadObject(TFSModeRequete::Classe()));
  auto* composee = dynamic_cast<TCommandeReseauComposee*>(objet.get());
  ASSERT_NE(composee, nullptr);
  EXPECT_TRUE(composee->ReponseAttendue());
  ASSERT_EQ(composee->Nombre(), 2);
  IPtr<IResultat> resultat;
  composee->TraiterLocalement(resultat);
  EXPECT_EQ(JournalCRC(), (std::vector<uint32_t>{7, 8}));
  // The reply form is empty: the class name alone.
  TMemoryStream reponse;
  TBinaryFormatter ecrivain(nullptr, true, &reponse, false, nullptr);
  ecrivain.WriteObject(objet.get(), TFSModeReponse::Classe());
  EXPECT_EQ(Hex(reponse.Octets()), HexTexteCRC("TCOMMANDERESEAUCOMPOSEE"));
}

TEST_F(CommandeReseauComposee, CompteEtElementsHostiles) {
  struct Cas {
    const char* nom;
    std::string hex;
    const char16_t* message;
  };
  const Cas cas[] = {
      {"compte négatif",
       "00"
       "FFFFFFFF",
       u"Nombre d'éléments invalide dans le flux : -1"},
      {"compte trop grand",
       "00"
       "00000100",
       u"Nombre d'éléments invalide dans le flux : 65536"},
      {"élément qui n'est pas une commande",
       "00"
       "01000000" +
           HexTexteCRC("TERREUR") + "00000000" + HexTexteCRC("x"),
       u"Erreur de lecture du flux"},
      {"élément coupé",
       "00"
       "01000000" +
           HexTexteCRC("TCOMMANDENUMEROCRC"),
       u"Erreur de lecture du flux"},
  };
  for (const Cas& k : cas) {
    TBytesStream flux(DepuisHex(k.hex));
    TBinaryFormatter formatter(nullptr, false, &flux, false, nullptr);
    TCommandeReseauComposee composee;
    composee.Ajouter(TCommandeNumeroCRC::Avec(1));
    try {
      Serialisation::DeserialiserObjetAvecFormat(TFSModeRequete::Classe(), &composee, &formatter);
      ADD_FAILURE() << k.nom;
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), k.message) << k.nom;
    }
    // Nothing of a list half read is kept.
    EXPECT_EQ(composee.Nombre(), 1) << k.nom;
  }
}

// Composites inside composites are read by recursion: a peer's stream that
// nests them without end gives a reading error, never a stack overflow.
TEST_F(CommandeReseauComposee, ImbricationBornee) {
  const auto imbriquees = [](int AProfondeur) {
    std::string hex;
    for (int i = 0; i < AProfondeur; ++i) hex += HexTexteCRC("TCOMMANDERESEAUCOMPOSEE") + "00" + "01000000";
    hex += HexTexteCRC("TCOMMANDERESEAUCOMPOSEE") + "00" + "00000000";
    return DepuisHex(hex);
  };
  {
    TBytesStream flux(imbriquees(TCommandeReseauComposee::cProfondeurMaximale - 1));
    TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
    std::unique_ptr<TObject> objet(formatter.ReadObject(TFSModeRequete::Classe()));
    EXPECT_NE(dynamic_cast<TCommandeReseauComposee*>(objet.get()), nullptr);
  }
  for (const int profondeur : {TCommandeReseauComposee::cProfondeurMaximale, 200000}) {
    TBytesStream flux(imbriquees(profondeur));
    TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
    try {
      std::unique_ptr<TObject> objet(formatter.ReadObject(TFSModeRequete::Classe()));
      ADD_FAILURE() << profondeur;
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), u"Erreur de lecture du flux") << profondeur;
    }
  }
  // The depth is counted again from nothing after a refusal.
  TBytesStream flux(imbriquees(3));
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  std::unique_ptr<TObject> objet(formatter.ReadObject(TFSModeRequete::Classe()));
  EXPECT_NE(objet, nullptr);
}

TEST_F(CommandeReseauComposee, SignalerDechargementBase) {
  const IPtr<TGestionnaireInterlocuteurs> gestionnaire(new TGestionnaireInterlocuteurs());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                     IPtr<IInterface>(gestionnaire->CommeInterface()));
  // Without the interlocutor of identifier 1, nothing is sent.
  CommandeSignalerDechargementBase::SignalerDechargementBase();
  const IPtr<TInterlocuteurOrdresEssai> serveur(new TInterlocuteurOrdresEssai(1));
  gestionnaire->AjouterInterlocuteur({1}, IPtr<IInterlocuteur>(serveur.get()));
  CommandeSignalerDechargementBase::SignalerDechargementBase();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  ASSERT_EQ(serveur->Envois.size(), 1u);
  EXPECT_EQ(serveur->Envois[0].Mode, "asynchrone");
  EXPECT_EQ(serveur->Envois[0].AutorisationsSpeciales, 0);
  EXPECT_EQ(serveur->Envois[0].Requete, HexTexteCRC("TCOMMANDESIGNALERDECHARGEMENTBASE") + "00");

  // Received, it tells the manager of connected clients when there is one.
  const IPtr<TClientsConnectesCRC> clients(new TClientsConnectesCRC());
  TCommandeSignalerDechargementBase recue(false);
  recue.SetConnexionEmetteur(12);
  IPtr<IResultat> resultat;
  recue.TraiterLocalement(resultat);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireClientsConnectes::IID,
                                                     IPtr<IInterface>(clients->CommeInterface()));
  recue.TraiterLocalement(resultat);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireClientsConnectes::IID);
  EXPECT_EQ(clients->Connexions, (std::vector<int32_t>{12}));
  EXPECT_FALSE(resultat);
}

}  // namespace CommandeReseauComposeeTest
