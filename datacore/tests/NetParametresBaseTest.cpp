// The stored side of the parameter blocks: the block's companion (storage
// checks, persistence answers, backups in transactions), the "PARAMBASE"
// datum and the parameter command "MP" (bytes in a base file, every reading
// form, application to a block).
#include "datacore/NetParametresBase.h"

#include <gtest/gtest.h>

#include "datacore/ComportementCS.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/tests/BaseTransEssai.h"
#include "datacore/tests/FluxBaseEssai.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ParametresTypes.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"

namespace NetParametresBaseTest {

namespace {

// A string as the binary formatter writes it: 32-bit byte count, UTF-8.
std::string HexChaine(const std::string& ATexte) {
  std::vector<uint8_t> octets(4);
  const auto n = static_cast<uint32_t>(ATexte.size());
  for (int i = 0; i < 4; ++i) octets[i] = static_cast<uint8_t>(n >> (8 * i));
  octets.insert(octets.end(), ATexte.begin(), ATexte.end());
  return Hex(octets);
}

IPtr<ICustomParametre> Cardinal(uint32_t AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> parametre;
  TParametresBase::CreerParametreCardinal(AValeur, ANom, parametre);
  return parametre;
}

IPtr<ICustomParametre> Texte(const Chaine& AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> parametre;
  TParametresBase::CreerParametreChaine(AValeur, ANom, parametre);
  return parametre;
}

// A formatter over a memory stream whose context names the base's data.
struct TFluxBT {
  explicit TFluxBT(TNetBase* ABase, const std::vector<uint8_t>& AOctets = {})
      : Flux(AOctets), Formatter(TEncoding::UTF8(), true, &Flux, false, nullptr) {
    Formatter.SetContexte(new TContexteSerialisationNetBase(ABase));
  }
  std::string Octets() const { return Hex(Flux.Bytes()); }
  TBytesStream Flux;
  TBinaryFormatter Formatter;
};

std::string Message(const Exception& AException) { return VersUtf8(AException.Message()); }

}  // namespace

TEST(NetParametresBase, CompagnonEstLaPersistanceDuBloc) {
  TContexteBT c;
  TNetParametresEssaiBT* compagnon = c.Base->NetParametres();
  ASSERT_NE(compagnon, nullptr);
  EXPECT_EQ(c.BaseXi->FParametres->Persistance().get(), static_cast<IPersistanceParametresBase*>(compagnon));
  EXPECT_EQ(compagnon->GetNumeroBase(), 0u);
  EXPECT_FALSE(compagnon->EstBaseChargee());
  // Freed with the registrations: the block no longer has a persistence.
  c.Base->ViderRecensement();
  EXPECT_FALSE(c.BaseXi->FParametres->Persistance());
}

TEST(NetParametresBase, UneCopieNeDevientPasLaPersistance) {
  TContexteBT c;
  TNetParametresEssaiBT* compagnon = c.Base->NetParametres();
  c.Base->DebuterOperation(onb_BaseCopie);
  {
    TNetParametresEssaiBT copie(c.Base, c.BaseXi->FParametres, u"ESSAI");
    EXPECT_EQ(c.BaseXi->FParametres->Persistance().get(), static_cast<IPersistanceParametresBase*>(compagnon));
  }
  EXPECT_EQ(c.BaseXi->FParametres->Persistance().get(), static_cast<IPersistanceParametresBase*>(compagnon));
}

TEST(NetParametresBase, SansBase) {
  TParametresEssaiBT bloc;
  TNetParametresEssaiBT compagnon(nullptr, &bloc, u"ESSAI");
  EXPECT_TRUE(compagnon.ModificationLocale());
  EXPECT_EQ(compagnon.GetNumeroBase(), 0u);
  EXPECT_TRUE(compagnon.GetNomBase().empty());
  EXPECT_FALSE(compagnon.EstBaseChargee());
  bloc.SetNombre(4);  // no base: nothing recorded, nothing raised
  EXPECT_EQ(bloc.FNombre, 4u);
}

TEST(NetParametresBase, ModificationLocaleHorsClientServeur) {
  TContexteBT c(3);
  TParametresEssaiBT* bloc = c.BaseXi->FParametres;
  EXPECT_EQ(c.Base->NetParametres()->GetNumeroBase(), 3u);
  bloc->SetNombre(7);
  EXPECT_EQ(bloc->FNombre, 7u);
  EXPECT_EQ(c.Base->FEnregistrements, "");
  // In client/server mode the change is recorded, with the block's name.
  c.Base->SetModeClientServeur(true);
  bloc->SetNombre(8);
  bloc->SetLibelle(u"x");
  EXPECT_EQ(c.Base->FEnregistrements, "ESSAI:1:1 ESSAI:2:1 ");
  EXPECT_FALSE(c.Base->NetParametres()->ModificationLocale());
}

TEST(NetParametresBase, ChangementLocalSignaleALaSessionDUneBaseChargee) {
  TContexteBT c(0, ClasseSessionDeTravail<TSessionSuivieBT>());
  c.BaseXi->FParametres->SetNombre(1);
  EXPECT_FALSE(c.Base->GetSessionDeTravail()->EstModifiee());
  c.Base->DebuterOperation(onb_Chargee);
  EXPECT_TRUE(c.Base->NetParametres()->EstBaseChargee());
  c.BaseXi->FParametres->SetNombre(2);
  EXPECT_TRUE(c.Base->GetSessionDeTravail()->EstModifiee());
}

TEST(NetParametresBase, StockageNomEtCanaries) {
  TContexteBT c;
  c.BaseXi->FParametres->FNombre = 0x0102;
  c.BaseXi->FParametres->FLibelle = u"é";
  TFluxBT f(c.Base);
  c.Base->NetParametres()->Ecrire(&f.Formatter);
  EXPECT_EQ(f.Octets(), HexChaine("ESSAI") + "ABCDEFFF" + "02010000" + "ABCDEFFF" + "02000000C3A9");
  // Read back, the name compared without regard to case.
  std::vector<uint8_t> octets = f.Flux.Bytes();
  octets[5] = 's';
  TFluxBT g(c.Base, octets);
  c.BaseXi->FParametres->FNombre = 0;
  c.Base->NetParametres()->Lire(&g.Formatter);
  EXPECT_EQ(c.BaseXi->FParametres->FNombre, 0x0102u);
  EXPECT_EQ(c.BaseXi->FParametres->FLibelle, u"é");
}

TEST(NetParametresBase, DecalagesDetectes) {
  TContexteBT c;
  struct Cas {
    const char* nom;
    std::string hex;
    const char* message;
  };
  const Cas cas[] = {
      {"autre nom", HexChaine("AUTRE") + "ABCDEFFF00000000ABCDEFFF00000000",
       "Nom de paramètres de base incorrect (décalage ?)"},
      {"canary", HexChaine("ESSAI") + "ABCDEFFE00000000ABCDEFFF00000000", "Canary non vérifié (décalage ?)"},
      {"second canary", HexChaine("ESSAI") + "ABCDEFFF0000000000000000", "Canary non vérifié (décalage ?)"},
  };
  for (const Cas& k : cas) {
    TFluxBT f(c.Base, DepuisHex(k.hex));
    try {
      c.Base->NetParametres()->Lire(&f.Formatter);
      ADD_FAILURE() << k.nom;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(Message(e), k.message) << k.nom;
    }
  }
}

TEST(NetParametresBase, DictionnaireRefuseLesDoublons) {
  TContexteBT c;
  TDictionnaireNetParametresBase* dictionnaire = c.Base->NetDonneeParametres()->GetDictionnaire();
  EXPECT_EQ(dictionnaire->Nombre(), 1);
  TParametresEssaiBT autre;
  try {
    dictionnaire->AjouterNetParametresBase(new TNetParametresEssaiBT(c.Base, &autre, u"ESSAI"));
    ADD_FAILURE();
  } catch (const EListError& e) {
    EXPECT_EQ(Message(e), "Doublons non autorisés");
  }
  EXPECT_FALSE(autre.Persistance());
  EXPECT_EQ(dictionnaire->GetParametre(u"ESSAI"), c.Base->NetParametres());
  EXPECT_EQ(dictionnaire->GetParametre(u"essai"), nullptr);
  c.Base->NetDonneeParametres()->AjouterNetParametresBase(nullptr);
  EXPECT_EQ(dictionnaire->Nombre(), 1);
}

// ---------------------------------------------------------------- "MP"

TEST(NetParametresBase, OctetsCommandeMPDansFichierDeBase) {
  TContexteBT c;
  TCommandeModificationParametreBase commande(c.Base->NetDonneeParametres(), u"ESSAI", 1,
                                              {Cardinal(7, u""), Texte(u"é", u"LI")});
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  TNetDatabaseFormatterEssai section(&formatter);
  IPtr<IResultat> erreur;
  section.EcrireCommande(&commande, erreur);
  EXPECT_FALSE(erreur);
  const std::string corps = HexChaine("MP") + HexChaine("PARAMBASE") + HexChaine("ESSAI") + "01000000" +
                            "02000000" + HexChaine("") + HexChaine("TPARAMETRECARDINAL") + "07000000" +
                            HexChaine("LI") + HexChaine("TPARAMETRESTRING") + HexChaine("é");
  const auto taille = static_cast<uint32_t>(corps.size() / 2);
  EXPECT_EQ(Hex(flux.Bytes()), HexChaine("CMD") + Hex({static_cast<uint8_t>(taille), 0, 0, 0}) + corps);
}

TEST(NetParametresBase, CommandeMPSansValeur) {
  TContexteBT c;
  TCommandeModificationParametreBase commande(c.Base->NetDonneeParametres(), u"ESSAI", 9, {});
  TFluxBT f(c.Base);
  Serialisation::SerialiserObjetAvecFormat(TFSFichierCommandes::Classe(), &commande, &f.Formatter);
  EXPECT_EQ(f.Octets(), HexChaine("PARAMBASE") + HexChaine("ESSAI") + "09000000" + "00000000");
  f.Flux.SetPosition(0);
  TCommandeModificationParametreBase lue;
  Serialisation::DeserialiserObjetAvecFormat(TFSFichierCommandes::Classe(), &lue, &f.Formatter);
  EXPECT_EQ(lue.GetNetDonnee(), c.Base->NetDonneeParametres());
  EXPECT_EQ(lue.GetNomParametres(), u"ESSAI");
  EXPECT_EQ(lue.GetOperation(), 9u);
  EXPECT_EQ(lue.GetValeurs().Count(), 0);
}

TEST(NetParametresBase, CommandeMPRelueDansChaqueForme) {
  TContexteBT c;
  TCommandeModificationParametreBase commande(c.Base->NetDonneeParametres(), u"ESSAI", 2, {Texte(u"abc", u"LI")});
  TFluxBT f(c.Base);
  Serialisation::SerialiserObjetAvecFormat(TFSFichierCommandes::Classe(), &commande, &f.Formatter);
  const std::string corps = f.Octets();
  struct Cas {
    const char* nom;
    TypeClasseFormatSerialisation format;
    std::string prefixe;
  };
  // The order's part: its one parameter ResultatTraiter (complete form,
  // nil value) in the complete form, the reply-awaited byte in the request.
  const std::string ordre = "00" + HexChaine("ResultatTraiter") + "00" + "00000000" + HexChaine("NIL");
  const Cas cas[] = {
      {"complet", TFSComplet::Classe(), ordre},
      {"requête", TFSModeRequete::Classe(), "00"},
      {"fichier de commandes", TFSFichierCommandes::Classe(), ""},
      {"ancien avec format", TFSFichierCommandesPlusFormat::Classe(), HexChaine("fmt") + "01"},
      {"avant articles sérialisés", TFSFichierCommandesAvantArticleNetXiSerialise::Classe(), "00"},
  };
  for (const Cas& k : cas) {
    TFluxBT g(c.Base, DepuisHex(k.prefixe + corps));
    TCommandeModificationParametreBase lue;
    Serialisation::DeserialiserObjetAvecFormat(k.format, &lue, &g.Formatter);
    EXPECT_EQ(g.Flux.GetPosition(), g.Flux.GetSize()) << k.nom;
    EXPECT_EQ(lue.GetNetDonnee(), c.Base->NetDonneeParametres()) << k.nom;
    EXPECT_EQ(lue.GetOperation(), 2u) << k.nom;
    EXPECT_EQ(lue.GetValeurs().GetChaine(u"LI"), u"abc") << k.nom;
  }
  // The complete and request forms write the same payload after the
  // order's part.
  TFluxBT h(c.Base);
  Serialisation::SerialiserObjetAvecFormat(TFSComplet::Classe(), &commande, &h.Formatter);
  EXPECT_EQ(h.Octets(), ordre + corps);
  TFluxBT r(c.Base);
  Serialisation::SerialiserObjetAvecFormat(TFSModeRequete::Classe(), &commande, &r.Formatter);
  EXPECT_EQ(r.Octets(), "00" + corps);
}

TEST(NetParametresBase, CommandeMPMalFormee) {
  TContexteBT c;
  struct Cas {
    const char* nom;
    std::string hex;
    const char* message;
  };
  const Cas cas[] = {
      {"donnée inconnue", HexChaine("INCONNUE") + HexChaine("ESSAI") + "0100000000000000",
       "Commande reçue pour une donnée inconnue : INCONNUE"},
      {"nombre négatif", HexChaine("PARAMBASE") + HexChaine("ESSAI") + "01000000FFFFFFFF",
       "Commande de paramètres ESSAI : nombre de valeurs incorrect (-1)"},
      {"tronquée", HexChaine("PARAMBASE") + HexChaine("ESSAI") + "0100000001000000", "Erreur de lecture du flux"},
  };
  for (const Cas& k : cas) {
    TFluxBT f(c.Base, DepuisHex(k.hex));
    TCommandeModificationParametreBase lue;
    try {
      Serialisation::DeserialiserObjetAvecFormat(TFSFichierCommandes::Classe(), &lue, &f.Formatter);
      ADD_FAILURE() << k.nom;
    } catch (const Exception& e) {
      EXPECT_EQ(Message(e), k.message) << k.nom;
    }
  }
}

TEST(NetParametresBase, CommandeMPLueEtAppliquee) {
  TContexteBT c;
  TCommandeModificationParametreBase commande(c.Base->NetDonneeParametres(), u"ESSAI", 1, {Cardinal(42, u"")});
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  TNetDatabaseFormatterEssai section(&formatter);
  section.SetContexte(new TContexteSerialisationNetBase(c.Base));
  IPtr<IResultat> erreur;
  section.EcrireCommande(&commande, erreur);
  flux.SetPosition(0);
  ASSERT_TRUE(section.EstCommandeSuivante());
  TObject* objet = nullptr;
  section.LireCommande(objet, erreur);
  std::unique_ptr<TObject> lue(objet);
  auto* mp = dynamic_cast<TCommandeModificationParametreBase*>(objet);
  ASSERT_NE(mp, nullptr);
  mp->Envoyer(TComportementLocal::Classe(), 0, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(c.BaseXi->FParametres->FJournal, "op1 ");
  EXPECT_EQ(c.BaseXi->FParametres->FNombre, 42u);
}

TEST(NetParametresBase, BlocSansCompagnonIgnore) {
  TContexteBT c;
  TCommandeModificationParametreBase commande(c.Base->NetDonneeParametres(), u"AUTRE", 1, {Cardinal(42, u"")});
  IPtr<IResultat> erreur;
  commande.Envoyer(TComportementLocal::Classe(), 0, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(c.BaseXi->FParametres->FJournal, "");
  EXPECT_EQ(c.BaseXi->FParametres->FNombre, 0u);
}

// ---------------------------------------------------------------- backups

TEST(NetParametresBase, DeuxChangementsUneSauvegarde) {
  TContexteBT c;
  TParametresEssaiBT* bloc = c.BaseXi->FParametres;
  bloc->SetNombre(1);
  IPtr<ITransactionNetBase> transaction;
  c.Base->CreerTransaction(false, transaction);
  auto* infos = dynamic_cast<TInfosRollbackParametresBase*>(transaction->GetInfosSupplementaires(u"INFOSTRANSPARAMBASE"));
  ASSERT_NE(infos, nullptr);
  EXPECT_FALSE(infos->EstSauvegarde(u"ESSAI"));
  bloc->SetNombre(2);
  EXPECT_TRUE(infos->EstSauvegarde(u"ESSAI"));
  bloc->SetNombre(3);
  bloc->SetLibelle(u"changé");
  transaction->Annuler();
  EXPECT_EQ(bloc->FNombre, 1u);
  EXPECT_EQ(bloc->FLibelle, u"");
}

TEST(NetParametresBase, NiveauInterieurRestaureSonDebut) {
  TContexteBT c;
  TParametresEssaiBT* bloc = c.BaseXi->FParametres;
  IPtr<ITransactionNetBase> exterieure;
  c.Base->CreerTransaction(false, exterieure);
  bloc->SetNombre(10);
  IPtr<ITransactionBase> interieure;
  exterieure->CreerSousTransaction(interieure);
  bloc->SetNombre(20);
  bloc->SetLibelle(u"intérieur");
  interieure->Annuler();
  EXPECT_EQ(bloc->FNombre, 10u);
  EXPECT_EQ(bloc->FLibelle, u"");
  exterieure->Annuler();
  EXPECT_EQ(bloc->FNombre, 0u);
}

TEST(NetParametresBase, ChangementInterieurSauvegardeLesDeuxNiveaux) {
  TContexteBT c;
  TParametresEssaiBT* bloc = c.BaseXi->FParametres;
  IPtr<ITransactionNetBase> exterieure;
  c.Base->CreerTransaction(false, exterieure);
  IPtr<ITransactionBase> interieure;
  exterieure->CreerSousTransaction(interieure);
  bloc->SetNombre(5);
  auto infos = [](ITransactionBase* ATransaction) {
    return dynamic_cast<TInfosRollbackParametresBase*>(ATransaction->GetInfosSupplementaires(u"INFOSTRANSPARAMBASE"));
  };
  EXPECT_TRUE(infos(exterieure.get())->EstSauvegarde(u"ESSAI"));
  EXPECT_TRUE(infos(interieure.get())->EstSauvegarde(u"ESSAI"));
  interieure->Valider();
  EXPECT_EQ(bloc->FNombre, 5u);
  exterieure->Annuler();
  EXPECT_EQ(bloc->FNombre, 0u);
}

TEST(NetParametresBase, SauvegardeEnEchecLaisseLeBloc) {
  TContexteBT c;
  TParametresEssaiBT* bloc = c.BaseXi->FParametres;
  c.Base->NetParametres()->FEcritureEnErreur = true;
  IPtr<ITransactionNetBase> transaction;
  c.Base->CreerTransaction(false, transaction);
  bloc->SetNombre(6);
  transaction->Annuler();
  EXPECT_EQ(bloc->FNombre, 6u);
}

}  // namespace NetParametresBaseTest
