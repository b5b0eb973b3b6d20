// The stream transfer's byte forms, written by hand: the orders' request and
// reply forms, the descriptions of the base and user-parameter streams;
// what a reader refuses (a count beyond the bytes received, an object that
// is not a description, a kind of base out of range); and the executing side
// without a manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "datacore/OrdreReseau.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/FormatsSerialisation.h"
#include "link/InfosFluxNetBase.h"
#include "link/OrdresTransfertFlux.h"
#include "link/ResultatsServices.h"
#include "link/tests/AidesReseau.h"
#include "platform/Encodage.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "shell/InfosFlux.h"

namespace TransfertFluxTest {

using AidesReseau::DepuisHexa;
using AidesReseau::Hexa;

// "TCOMMANDEDEMANDERFLUX", as a string.
const std::string kNomDemanderFlux = "15000000" "54434F4D4D414E4445" "44454D414E444552" "464C5558";
// ResultatTraiter in its complete form, its value nil.
const std::string kResultatNil = "00" "0F000000" "526573756C74617454726169746572" "00" "00000000" "03000000" "4E494C";

class TransfertFlux : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerOrdresReseau();
    DeclarerResultatsServices();
    OrdresTransfertFlux::DeclarerOrdresTransfertFlux();
    InfosFluxNetBase::DeclarerInfosFluxNetBase();
  }
};

std::string Champs(TInfosFlux& AInfos) {
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  AInfos.Serialiser(&formatter, TFSComplet::Classe());
  return Hexa(flux.Bytes());
}

template <class T>
void LireChamps(const std::string& AHexa, T& AInfos) {
  TBytesStream flux(DepuisHexa(AHexa));
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  AInfos.Deserialiser(&formatter, TFSComplet::Classe());
}

TEST_F(TransfertFlux, DemanderFluxRequeteEtReponse) {
  TCommandeDemanderFlux ordre(static_cast<IInterlocuteur*>(nullptr));
  ordre.IdentTransfert = 0x01020304;
  ordre.Position = 0x10000;
  ordre.TailleDemandee = 0x10000;
  // The synchronous send sets it.
  ordre.SetReponseAttendue(true);
  EXPECT_EQ(Hexa(FormesOrdre::Ecrire(&ordre, TFSModeRequete::Classe())),
            kNomDemanderFlux + "01" "04030201" "00000100" "00000100");
  ordre.Donnees = {0xAA, 0xBB, 0xCC};
  const std::string reponse = kNomDemanderFlux + kResultatNil + "03000000" "AABBCC";
  EXPECT_EQ(Hexa(FormesOrdre::Ecrire(&ordre, TFSModeReponse::Classe())), reponse);

  const AidesReseau::Octets octets = DepuisHexa(reponse);
  IPtr<IInterface> lu;
  FormesOrdre::Lire(octets.data(), static_cast<uint32_t>(octets.size()), TFSModeReponse::Classe(), nullptr, lu);
  auto* relu = dynamic_cast<TCommandeDemanderFlux*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->Donnees, (std::vector<uint8_t>{0xAA, 0xBB, 0xCC}));
}

TEST_F(TransfertFlux, CompteAuDelaDesOctetsRefuseAvantAllocation) {
  // Counts the peer announces beyond the bytes that came, up to 2^32 - 1.
  for (const char* compte : {"04000000", "FFFFFF7F", "00000080", "FFFFFFFF"}) {
    const AidesReseau::Octets octets = DepuisHexa(kNomDemanderFlux + kResultatNil + compte + "AABBCC");
    IPtr<IInterface> lu;
    EXPECT_THROW(
        FormesOrdre::Lire(octets.data(), static_cast<uint32_t>(octets.size()), TFSModeReponse::Classe(), nullptr, lu),
        EReadError)
        << compte;
  }
}

TEST_F(TransfertFlux, EnvoyerFluxEtSignalFin) {
  TCommandeEnvoyerFlux envoi(static_cast<IInterlocuteur*>(nullptr));
  envoi.IdentTransfert = 7;
  envoi.Position = 0x20000;
  envoi.Donnees = {1, 2};
  envoi.SetReponseAttendue(true);
  EXPECT_EQ(Hexa(FormesOrdre::Ecrire(&envoi, TFSModeRequete::Classe())),
            "14000000" "54434F4D4D414E4445454E564F594552464C5558" "01" "07000000" "00000200" "02000000" "0102");
  TCommandeSignalerTransfertFluxTermine fin(static_cast<IInterlocuteur*>(nullptr));
  fin.IdentTransfert = 0;
  fin.Succes = false;
  fin.SetReponseAttendue(true);
  EXPECT_EQ(Hexa(FormesOrdre::Ecrire(&fin, TFSModeRequete::Classe())),
            "25000000"
            "54434F4D4D414E44455349474E414C45525452414E534645525446"
            "4C55585445524D494E45"
            "01" "00000000" "00");
}

TEST_F(TransfertFlux, DemanderInfosFluxPorteSaDescription) {
  TCommandeDemanderInfosFlux ordre(static_cast<IInterlocuteur*>(nullptr));
  ordre.Infos = IPtr<IInterface>((new TInfosProductionFluxNetBase({}, {}))->CommeInterface());
  ordre.SetReponseAttendue(true);
  EXPECT_EQ(Hexa(FormesOrdre::Ecrire(&ordre, TFSModeRequete::Classe())),
            "1A000000" "54434F4D4D414E444544454D414E444552494E464F53464C5558" "01"
            "1B000000" "54494E464F5350524F44554354494F4E464C55584E455442415345"
            "00" "00000000" "00000000");
  ordre.IdentTransfert = 3;
  ordre.Taille = 0x100000000LL;
  ordre.InfosReponse = IPtr<IInterface>((new TInfosFluxNetBaseProduit(u"B", true))->CommeInterface());
  const AidesReseau::Octets reponse = FormesOrdre::Ecrire(&ordre, TFSModeReponse::Classe());
  EXPECT_EQ(Hexa(reponse),
            "1A000000" "54434F4D4D414E444544454D414E444552494E464F53464C5558" + kResultatNil + "03000000" +
                "0000000001000000" "18000000" "54494E464F53464C55584E455442415345" "50524F44554954"
                "00" "01000000" "42" "01");
}

TEST_F(TransfertFlux, ObjetQuiNEstPasUneDescriptionRefuse) {
  // The reply's description is "NIL".
  const AidesReseau::Octets octets =
      DepuisHexa("1A000000" "54434F4D4D414E444544454D414E444552494E464F53464C5558" + kResultatNil +
                 "03000000" "0000000000000000" "03000000" "4E494C");
  IPtr<IInterface> lu;
  EXPECT_THROW(
      FormesOrdre::Lire(octets.data(), static_cast<uint32_t>(octets.size()), TFSModeReponse::Classe(), nullptr, lu),
      EInvalidCast);
}

TEST_F(TransfertFlux, DescriptionsDeLaBase) {
  struct Cas {
    const char* nom;
    std::vector<uint8_t> empreintes;
    std::vector<Chaine> noms;
    std::string hexa;
  };
  const Cas cas[] = {
      {"sans copie", {}, {}, "00" "00000000" "00000000"},
      {"trois octets d'empreintes, un nom", {0xAA, 0xBB, 0xCC}, {u"é"}, "00" "03000000" "AABBCC" "01000000"
                                                                            "02000000" "C3A9"},
  };
  for (const Cas& c : cas) {
    TInfosProductionFluxNetBase infos(c.empreintes, c.noms);
    EXPECT_EQ(Champs(infos), c.hexa) << c.nom;
    TInfosProductionFluxNetBase relu(false);
    LireChamps(c.hexa, relu);
    EXPECT_EQ(relu.Empreintes, c.empreintes) << c.nom;
    EXPECT_EQ(relu.Noms, c.noms) << c.nom;
    Chaine texte;
    infos.GetTexteTransfert(texte);
    EXPECT_EQ(texte, u"Transfert de la base en cours ...");
  }
  TInfosProductionFluxNetBase relu(false);
  // 1,000 fingerprint bytes announced, three present.
  EXPECT_THROW(LireChamps("00" "E8030000" "AABBCC" "00000000", relu), EReadError);
}

TEST_F(TransfertFlux, ParametresUtilisateurSansBooleen) {
  TInfosFluxParametresUtilisateur infos(5, 7, 9, GBD_BasePubliee, Chaine());
  EXPECT_EQ(Champs(infos), "05" "07000000" "09000000" "01000000" "00000000");
  EXPECT_FALSE(infos.SansCompression());
  Chaine texte;
  infos.GetTexteTransfert(texte);
  EXPECT_EQ(texte, u"Transfert des paramètres utilisateur en cours ...");
  infos.GetTexteInitialisation(texte);
  EXPECT_EQ(texte, u"Initialisation du transfert ...");
  TInfosFluxParametresUtilisateur relu(false);
  LireChamps("02" "0A000000" "0B000000" "04000000" "01000000" "41", relu);
  EXPECT_EQ(relu.GenreUtilisateur, 2);
  EXPECT_EQ(relu.IdentUtilisateur, 10u);
  EXPECT_EQ(relu.IdentEtendu, 11u);
  EXPECT_EQ(relu.GenreBaseDemandee, GBD_BaseSauvegarde);
  EXPECT_EQ(relu.IdentifiantBase, u"A");
  try {
    LireChamps("02" "0A000000" "0B000000" "05000000" "00000000", relu);
    ADD_FAILURE() << "kind 5 read";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
  }
  infos.GenreBaseDemandee = static_cast<TypeGenreBaseDemandee>(5);
  try {
    Champs(infos);
    ADD_FAILURE() << "kind 5 written";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
  }
}

TEST_F(TransfertFlux, DescriptionExploitation) {
  TInfosExploitationFluxNetBase vide(false, {});
  EXPECT_EQ(Champs(vide), "00" "00000000" "00");
  TInfosExploitationFluxNetBase deux(false, {u"a", u"bc"});
  deux.SetDrapeauExploitation(true);
  const std::string hexa = "00" "02000000" "01000000" "61" "02000000" "6263" "01";
  EXPECT_EQ(Champs(deux), hexa);
  TInfosExploitationFluxNetBase relu(false);
  LireChamps(hexa, relu);
  EXPECT_EQ(relu.Informations(), (std::vector<Chaine>{u"a", u"bc"}));
  EXPECT_TRUE(relu.DrapeauExploitation());
  Chaine texte;
  relu.GetTexteTransfert(texte);
  EXPECT_EQ(texte, u"Transfert de la base en cours ...");
  relu.GetTexteInitialisation(texte);
  EXPECT_EQ(texte, u"Initialisation du transfert ...");
  TInfosFlux simple(false);
  simple.GetTexteTransfert(texte);
  EXPECT_EQ(texte, u"Transfert en cours ...");
  // A count of strings beyond the bytes left.
  EXPECT_THROW(LireChamps("00" "10000000" "01000000" "61", relu), EReadError);
  EXPECT_EQ(relu.Informations().size(), 2u);
}

TEST_F(TransfertFlux, ExecutionSansGestionnaire) {
  std::vector<std::unique_ptr<TOrdreReseau>> ordres;
  ordres.push_back(std::make_unique<TCommandeDemanderInfosFlux>(false));
  ordres.push_back(std::make_unique<TCommandeDemanderFlux>(false));
  ordres.push_back(std::make_unique<TCommandeEnvoyerInfosFlux>(false));
  ordres.push_back(std::make_unique<TCommandeEnvoyerFlux>(false));
  ordres.push_back(std::make_unique<TCommandeSignalerTransfertFluxTermine>(false));
  for (auto& ordre : ordres) {
    IPtr<IResultat> resultat;
    try {
      ordre->Traiter(resultat);
      ADD_FAILURE() << VersUtf8(ordre->ClassName()) << " ran";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Erreur interne : Pas de gestionnaire de transfert de flux");
    }
    // Sent synchronously whatever sends them.
    EXPECT_TRUE(ordre->AvecReponse());
  }
}

}  // namespace TransfertFluxTest
