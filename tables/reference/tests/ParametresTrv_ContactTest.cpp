// The contact settings: the default prefix, the setter protocol of
// operation 0, its replay by a peer, its "MP" command and the recording
// switch.
#include "tables/settings/ParametresTrv_Contact.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "datacore/ComportementCS.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/SessionDeTravail.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ParametresTypes.h"
#include "foundation/PublisherParametresBase.h"
#include "platform/ErreursClasses.h"
#include "tables/reference/tests/BaseLieuxEssai.h"
#include "tables/reference/tests/ParametresTrv_GrilleEssai.h"

namespace ParametresTrv_ContactTest {

namespace {

std::string Utf8(const Chaine& ATexte) { return VersUtf8(ATexte); }

// A string as the binary formatter writes it: 32-bit byte count, UTF-8.
std::string HexChaine(const std::string& ATexte) {
  std::string hex;
  char tampon[3];
  const uint32_t taille = static_cast<uint32_t>(ATexte.size());
  for (int i = 0; i < 4; ++i) {
    std::snprintf(tampon, sizeof tampon, "%02X", (taille >> (8 * i)) & 0xFF);
    hex += tampon;
  }
  for (unsigned char c : ATexte) {
    std::snprintf(tampon, sizeof tampon, "%02X", c);
    hex += tampon;
  }
  return hex;
}

IPtr<ICustomParametre> Texte(const Chaine& AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreChaine(AValeur, ANom, p);
  return p;
}

IPtr<ICustomParametre> Cardinal(uint32_t AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreCardinal(AValeur, ANom, p);
  return p;
}

// The text of a recorded value of class TParametreString, "?" otherwise.
std::string ValeurTexte(const IPtr<ICustomParametre>& AValeur) {
  auto* texte = dynamic_cast<TParametreString*>(AValeur->GetObjet());
  return texte != nullptr ? Utf8(texte->GetValeur()) : "?";
}

// The block with the defaults and the recording persistence stand-in.
struct TContactSuivi {
  TContactSuivi() : Persistance(new TPersistanceGrilleEssai()) {
    Contact.Initialiser();
    Contact.SetPersistance(IPtr<IPersistanceParametresBase>(Persistance.get()));
  }
  ~TContactSuivi() { Contact.SetPersistance(nullptr); }
  TContactSuivi(const TContactSuivi&) = delete;
  TContactSuivi& operator=(const TContactSuivi&) = delete;

  TParametresContact Contact;
  IPtr<TPersistanceGrilleEssai> Persistance;
};

class TPublisherContactEssai : public TPublisherParametresBase {
 protected:
  bool NotificationsSuspendues() const override { return false; }
};

struct TAbonneContact {
  int32_t Recus = 0;
  void Recevoir(TPublisher*, TOpenArray<Chaine>, void*) { ++Recus; }
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TAbonneContact::Recevoir); }
};

}  // namespace

TEST(ParametresContact, InitialiserPrendLIndicatifDuPaysSansRienEnregistrer) {
  TParametresContact contact;
  EXPECT_EQ(Utf8(contact.GetIndicatifTelephonique()), "");
  IPtr<TPersistanceGrilleEssai> persistance(new TPersistanceGrilleEssai());
  contact.SetPersistance(IPtr<IPersistanceParametresBase>(persistance.get()));
  contact.Initialiser();
  EXPECT_EQ(Utf8(contact.GetIndicatifTelephonique()), "+33");
  EXPECT_EQ(persistance->FJournal, "");
  contact.SetPersistance(nullptr);
}

TEST(ParametresContact, ProtocoleDuReglage) {
  TContactSuivi a;
  a.Contact.SetIndicatifTelephonique(u"+262");
  EXPECT_EQ(Utf8(a.Contact.GetIndicatifTelephonique()), "+262");
  // Announced, asked, recorded once, with the flag False.
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op0[=?] ");
  ASSERT_EQ(a.Persistance->FOperations.size(), 1u);
  const auto& operation = a.Persistance->FOperations[0];
  EXPECT_EQ(operation.Numero, TParametresContact::cOperationIndicatifTelephonique);
  EXPECT_FALSE(operation.Option);
  ASSERT_EQ(operation.Valeurs.size(), 1u);
  EXPECT_EQ(Utf8(operation.Valeurs[0]->GetNom()), "");
  EXPECT_EQ(ValeurTexte(operation.Valeurs[0]), "+262");

  // The value it already has: nothing at all.
  a.Persistance->FJournal.clear();
  a.Contact.SetIndicatifTelephonique(u"+262");
  EXPECT_EQ(a.Persistance->FJournal, "");
  // Texts compare exactly; the empty prefix is a value like another.
  a.Contact.SetIndicatifTelephonique(u"+262 ");
  a.Contact.SetIndicatifTelephonique(u"");
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op0[=?] avant ? op0[=?] ");
  EXPECT_EQ(ValeurTexte(a.Persistance->FOperations.back().Valeurs[0]), "");
}

TEST(ParametresContact, SansEnregistrementStockeSansEnregistrer) {
  TContactSuivi a;
  a.Persistance->FSansEnregistrement = true;
  a.Contact.SetIndicatifTelephonique(u"+687");
  EXPECT_EQ(Utf8(a.Contact.GetIndicatifTelephonique()), "+687");
  EXPECT_EQ(a.Persistance->FJournal, "avant ? ");
  EXPECT_TRUE(a.Persistance->FOperations.empty());
}

TEST(ParametresContact, SansPersistanceNiNotification) {
  TPublisherContactEssai publisher;
  TParametresContact contact;
  contact.SetPublisher(&publisher);
  TAbonneContact abonne;
  ASSERT_TRUE(publisher.GestionAbonnementParametreBase(true, abonne.Callback(), &contact, u"", cNotifGenerique));
  contact.SetIndicatifTelephonique(u"+41");
  EXPECT_EQ(Utf8(contact.GetIndicatifTelephonique()), "+41");
  EXPECT_EQ(abonne.Recus, 0);
}

TEST(ParametresContact, RejeuParUnPair) {
  TContactSuivi a;
  TContactSuivi b;
  a.Contact.SetIndicatifTelephonique(u"+596");
  b.Persistance->FJournal.clear();
  TDictionnaireParametres valeurs;
  RemplirDictionnaire(a.Persistance->FOperations.at(0).Valeurs, valeurs);
  b.Contact.ExecuterOperation(0, valeurs);
  EXPECT_EQ(Utf8(b.Contact.GetIndicatifTelephonique()), "+596");
  // The replay goes through the setter: recorded again by the peer.
  EXPECT_EQ(b.Persistance->FJournal, "avant ? op0[=?] ");
  // Replayed again: no change, nothing.
  b.Persistance->FJournal.clear();
  b.Contact.ExecuterOperation(0, valeurs);
  EXPECT_EQ(b.Persistance->FJournal, "");
}

TEST(ParametresContact, NumerosInconnusIgnores) {
  TContactSuivi a;
  for (uint32_t numero : {1u, 2u, 23u, 4294967295u}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"", Texte(u"+1", u""));
    a.Contact.ExecuterOperation(numero, valeurs);
  }
  EXPECT_EQ(Utf8(a.Contact.GetIndicatifTelephonique()), "+33");
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresContact, RejeuIncompletOuMalType) {
  {
    TContactSuivi a;
    const struct {
      const char* nom;
      std::vector<IPtr<ICustomParametre>> valeurs;
    } cas[] = {{"sans valeur", {}}, {"sous une autre clé", {Texte(u"+1", u"IT")}}};
    for (const auto& c : cas) {
      TDictionnaireParametres valeurs;
      RemplirDictionnaire(c.valeurs, valeurs);
      try {
        a.Contact.ExecuterOperation(0, valeurs);
        ADD_FAILURE() << c.nom;
      } catch (const EExceptionLectureFichier& e) {
        EXPECT_EQ(Utf8(e.Message()), "Nom de paramètres inconnu") << c.nom;
      }
      EXPECT_EQ(Utf8(a.Contact.GetIndicatifTelephonique()), "+33") << c.nom;
      EXPECT_EQ(a.Persistance->FJournal, "") << c.nom;
    }
  }
  TContactSuivi a;
  TDictionnaireParametres valeurs;
  valeurs.Add(u"", Cardinal(33, u""));
  EXPECT_THROW(a.Contact.ExecuterOperation(0, valeurs), EInvalidCast);
  EXPECT_EQ(Utf8(a.Contact.GetIndicatifTelephonique()), "+33");
  EXPECT_EQ(a.Persistance->FJournal, "");
}

// ================================================================ in a base

TEST(ParametresContact, CommandeMP) {
  TContexteContact c;
  c.Base->SetModeClientServeur(true);
  c.Contact->SetIndicatifTelephonique(u"+33");
  c.Contact->SetIndicatifTelephonique(u"+262");
  c.Contact->SetIndicatifTelephonique(u"é");
  ASSERT_EQ(c.Base->FCommandes.size(), 2u);
  const std::string entete = HexChaine("PARAMBASE") + HexChaine("CTCT") + "00000000" + "01000000" + HexChaine("") +
                             HexChaine("TPARAMETRESTRING");
  EXPECT_EQ(c.Base->FCommandes[0], entete + "040000002B323632");
  // The text in UTF-8.
  EXPECT_EQ(c.Base->FCommandes[1], entete + "02000000C3A9");
}

TEST(ParametresContact, CommandeMPRejoueeParUnPair) {
  TContexteContact c;
  c.Base->SetModeClientServeur(true);
  c.Contact->SetIndicatifTelephonique(u"+508");
  ASSERT_EQ(c.Base->FCommandes.size(), 1u);

  TContexteContact pair;
  pair.Base->SetModeClientServeur(true);
  std::unique_ptr<TCommandeModificationParametreBase> commande(pair.LireCommande(c.Base->FCommandes[0]));
  IPtr<IResultat> erreur;
  commande->Envoyer(TComportementLocal::Classe(), 0, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Utf8(pair.Contact->GetIndicatifTelephonique()), "+508");
  // The peer journals its commands: the same command again.
  EXPECT_EQ(pair.Base->FCommandes, c.Base->FCommandes);
}

TEST(ParametresContact, JournalDeCommandesCoupe) {
  TContexteContact c;
  c.Base->DebuterOperation(onb_Chargee);
  c.Contact->SetIndicatifTelephonique(u"+689");
  EXPECT_EQ(Utf8(c.Contact->GetIndicatifTelephonique()), "+689");
  EXPECT_TRUE(c.Base->FCommandes.empty());
  auto* session = dynamic_cast<TSessionSuivieGrille*>(c.Base->GetSessionDeTravail());
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(session->EstModifiee());
  EXPECT_EQ(session->FChangements, 1);
}

TEST(ParametresContact, SauvegardeDansLesTransactionsOuvertes) {
  TContexteContact c;
  IPtr<ITransactionNetBase> transaction;
  c.Base->CreerTransaction(false, transaction);
  auto* infos = dynamic_cast<TInfosRollbackParametresBase*>(
      transaction->GetInfosSupplementaires(cNomInfosTransParametresBase));
  ASSERT_NE(infos, nullptr);
  // Its current value: no copy of the group.
  c.Contact->SetIndicatifTelephonique(u"+33");
  EXPECT_FALSE(infos->EstSauvegarde(u"CTCT"));
  c.Contact->SetIndicatifTelephonique(u"+32");
  EXPECT_TRUE(infos->EstSauvegarde(u"CTCT"));
  transaction->Annuler();
}

}  // namespace ParametresTrv_ContactTest
