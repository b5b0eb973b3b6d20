// The users-base orders: their request forms (a deletion carries only its
// kind and ident; an unknown LiveEdu account travels as 0), the change
// orders applied to the live copy with the storage mapping's announcements
// and the handlers' notifications, a login that is not hexadecimal refused,
// and the retrieval's reply form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/CommandeArticle.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionNet.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/InstanciateursBaseUTI.h"
#include "link/MkClientServeur.h"
#include "link/OrdresBaseUtilisateurs.h"
#include "link/tests/AidesReseau.h"
#include "platform/Flux.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/NetBaseUtilisateurs.h"
#include "tables/communication/TableCP_LiveEdu.h"

namespace OrdresBaseUtilisateursTest {

using AidesReseau::Hexa;

// The bytes after the class name of a request form.
std::string Requete(TOrdreReseau* AOrdre) {
  const std::vector<uint8_t> octets = FormesOrdre::Ecrire(AOrdre, TFSModeRequete::Classe());
  const std::string nom = VersUtf8(AOrdre->ClassName());
  // The class name as a string: 4-byte size, the bytes.
  return Hexa(std::vector<uint8_t>(octets.begin() + 4 + static_cast<long>(nom.size()), octets.end()));
}

class OrdresBaseUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerCommandesModification();
    DeclarerOrdresBaseUtilisateurs();
    FGestion = IPtr<TGestionBaseUtilisateurs>(new TGestionBaseUtilisateurs(
        IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseUTIVLMClient(2))), Chaine()));
    TSingletonDictionnaireExtensions::AjouterExtension({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
                                                       IPtr<IInterface>(FGestion->CommeInterface()));
    FGestion->Instancier();
    NotificationsBaseUtilisateurs::Enregistrer(NBU_Utilisateurs, Gestionnaire());
  }
  void TearDown() override {
    NotificationsBaseUtilisateurs::Desenregistrer(NBU_Utilisateurs, Gestionnaire());
    FGestion->Liberer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
  }
  TNotificationBaseUtilisateurs Gestionnaire() {
    return TNotificationBaseUtilisateurs(this, &OrdresBaseUtilisateurs::Notifier);
  }
  void Notifier(uint8_t AGenre, uint32_t AIdent, TObject* ATable) {
    Notifications.push_back(std::to_string(AGenre) + ":" + std::to_string(AIdent) +
                            (ATable == FGestion->GetBaseUtilisateurs()->Utilisateurs() ? "" : "?"));
  }
  TBaseXiUtilisateurs* Base() { return FGestion->GetBaseUtilisateurs(); }
  void Appliquer(TOrdreModificationBaseUtilisateurs& AOrdre) {
    IPtr<IResultat> resultat;
    AOrdre.Traiter(resultat);
    EXPECT_FALSE(resultat);
  }

  IPtr<TGestionBaseUtilisateurs> FGestion;
  std::vector<std::string> Notifications;
};

TEST_F(OrdresBaseUtilisateurs, FormesDesRequetes) {
  TOrdreModificationUtilisateur suppression(false);
  suppression.Genre = 2;
  suppression.Ident = 0x0102;
  // Flag byte, kind (integer), ident (cardinal): nothing more.
  EXPECT_EQ(Requete(&suppression), "00" "02000000" "02010000");

  TOrdreModificationUtilisateur creation(false);
  creation.Genre = 0;
  creation.Ident = 9;
  creation.Utilisateur.Ident = 9;
  creation.Utilisateur.NomUtilisateur = u"N";
  creation.Utilisateur.LoginUtilisateur.SetLogin(u"L");
  creation.Utilisateur.MotDePasse.SetMotDePasse(u"M");
  creation.Utilisateur.GenreUtilisateur = GU_Standard;
  creation.Utilisateur.NumeroLiveEdu = 77;  // no such LiveEdu account here
  const std::string hexa = Requete(&creation);
  // ... then the LiveEdu account's identifier: unknown, 0.
  ASSERT_GE(hexa.size(), 8u);
  EXPECT_EQ(hexa.substr(0, 18), "00" "00000000" "09000000");
  EXPECT_EQ(hexa.substr(hexa.size() - 8), "00000000");

  // Read back: the login and password through their hexadecimal forms.
  const std::vector<uint8_t> octets = FormesOrdre::Ecrire(&creation, TFSModeRequete::Classe());
  IPtr<IInterface> objet;
  FormesOrdre::Lire(octets.data(), static_cast<uint32_t>(octets.size()), TFSModeRequete::Classe(), nullptr, objet);
  auto* relu = dynamic_cast<TOrdreModificationUtilisateur*>(objet.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->Genre, 0);
  EXPECT_EQ(relu->Utilisateur.LoginUtilisateur.GetLogin(), u"L");
  EXPECT_EQ(relu->Utilisateur.MotDePasse.GetMotDePasse(), u"M");
  EXPECT_EQ(relu->Utilisateur.NumeroLiveEdu, 0u);
  EXPECT_EQ(relu->Utilisateur.GenreUtilisateur, GU_Standard);
}

TEST_F(OrdresBaseUtilisateurs, LoginQuiNEstPasHexadecimal) {
  // A login with a digit that is not hexadecimal, or one byte short: the
  // order is refused as a stream out of its layout, as a kind out of range
  // is.
  TOrdreModificationUtilisateur creation(false);
  creation.Genre = 0;
  creation.Ident = 9;
  creation.Utilisateur.LoginUtilisateur.SetLogin(u"L");
  creation.Utilisateur.GenreUtilisateur = GU_Standard;
  const std::vector<uint8_t> octets = FormesOrdre::Ecrire(&creation, TFSModeRequete::Classe());
  // The login's 136 digits follow their 4-byte size.
  const std::string texte(octets.begin(), octets.end());
  const size_t taille = texte.find(std::string("\x88\0\0\0", 4));
  ASSERT_NE(taille, std::string::npos);
  const size_t login = taille + 4;
  for (const bool tronque : {false, true}) {
    std::vector<uint8_t> abime = octets;
    if (tronque) {
      abime[taille] = 134;
      abime.erase(abime.begin() + static_cast<long>(login), abime.begin() + static_cast<long>(login) + 2);
    } else {
      abime[login + 10] = 'x';
    }
    IPtr<IInterface> objet;
    try {
      FormesOrdre::Lire(abime.data(), static_cast<uint32_t>(abime.size()), TFSModeRequete::Classe(), nullptr, objet);
      FAIL() << "un login illisible est lu";
    } catch (const EExceptionLectureStream& e) {
      EXPECT_NE(e.Message().find(u"Valeur héxadécimale incorrecte"), Chaine::npos) << VersUtf8(e.Message());
    }
  }
}

TEST_F(OrdresBaseUtilisateurs, CreationModificationSuppression) {
  TOrdreModificationUtilisateur creation(false);
  creation.Genre = 0;
  creation.Ident = 40;
  creation.Utilisateur.Ident = 40;
  creation.Utilisateur.NomUtilisateur = u"Dupont";
  creation.Utilisateur.LoginUtilisateur.SetLogin(u"DUPONT");
  Appliquer(creation);
  const uint32_t numero = Base()->Utilisateurs()->GetNumeroDIdent(40);
  ASSERT_NE(numero, 0u);

  TOrdreModificationUtilisateur modification(false);
  modification.Genre = 1;
  modification.Ident = 40;
  modification.Utilisateur = creation.Utilisateur;
  modification.Utilisateur.NomUtilisateur = u"Dupont-Durand";
  Appliquer(modification);
  TypeUtilisateur lu;
  Base()->Utilisateurs()->LireArticle(numero, lu);
  EXPECT_EQ(lu.NomUtilisateur, u"Dupont-Durand");

  // Unknown idents change nothing and notify no one.
  for (uint8_t genre : {1, 2}) {
    TOrdreModificationUtilisateur inconnu(false);
    inconnu.Genre = genre;
    inconnu.Ident = 99;
    inconnu.Utilisateur.Ident = 99;
    Appliquer(inconnu);
  }
  TOrdreModificationUtilisateur suppression(false);
  suppression.Genre = 2;
  suppression.Ident = 40;
  Appliquer(suppression);
  EXPECT_EQ(Base()->Utilisateurs()->GetNumeroDIdent(40), 0u);
  EXPECT_EQ(Notifications, (std::vector<std::string>{"0:40", "1:40", "2:40"}));

  // Without a users base the order is ignored.
  FGestion->Liberer();
  TOrdreModificationUtilisateur sansBase(false);
  sansBase.Genre = 0;
  sansBase.Ident = 41;
  Appliquer(sansBase);
  EXPECT_EQ(Notifications.size(), 3u);
}

TEST_F(OrdresBaseUtilisateurs, ReponseDeLaRecuperation) {
  TCommandeRecupererBaseUtilisateurs ordre(false);
  ordre.SetComplet(true);
  const std::vector<uint8_t> contenu{1, 2, 3};
  ordre.Flux()->WriteBuffer(contenu.data(), 3);
  const std::vector<uint8_t> reponse = FormesOrdre::Ecrire(&ordre, TFSModeReponse::Classe());
  // ... Complet, then the stream's size and bytes.
  EXPECT_EQ(Hexa(std::vector<uint8_t>(reponse.end() - 8, reponse.end())), "01" "03000000" "010203");
  EXPECT_EQ(Requete(&ordre), "00" "01");

  // A size beyond the bytes left is refused.
  std::vector<uint8_t> abime = reponse;
  abime[abime.size() - 7] = 0x40;
  IPtr<IInterface> objet;
  EXPECT_THROW(FormesOrdre::Lire(abime.data(), static_cast<uint32_t>(abime.size()), TFSModeReponse::Classe(), nullptr,
                                 objet),
               Exception);
}

}  // namespace OrdresBaseUtilisateursTest
