// Network orders: the request and reply forms as bytes (written by hand
// from the layout, datacore/format-ordres.md), the reply-awaited flag of a
// sending and its restoration, local execution, the choice of a behaviour,
// and the requests whose base executes locally.
#include "datacore/OrdreReseau.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "datacore/ComportementCS.h"
#include "datacore/NetBase.h"
#include "datacore/tests/InterlocuteurOrdresEssai.h"
#include "datacore/tests/NetEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"

namespace OrdreReseauTest {

// An order whose only parameter is ResultatTraiter; Traiter answers the
// error "Refus" when asked to, raises when asked to.
class TOrdreNuOR : public TOrdreReseau {
  MK_SERIALIZABLE(TOrdreNuOR, TOrdreReseau);

 public:
  using TOrdreReseau::TOrdreReseau;
  void Traiter(IPtr<IResultat>& AResultat) override {
    FJournal += "traiter ";
    if (FLever) throw Exception(u"échec du traitement");
    if (FRefuser) AResultat = NouvelleErreur(u"Refus");
  }
  void AvantTraitement() override { FJournal += "avant "; }
  void ApresTraitement() override { FJournal += "après "; }
  bool FLever = false;
  bool FRefuser = false;
  std::string FJournal;
};

// A command with two parameters of its own after ResultatTraiter.
class TCommandeNumeroOR : public TCommandeReseau {
  MK_SERIALIZABLE(TCommandeNumeroOR, TCommandeReseau);

 public:
  using TCommandeReseau::TCommandeReseau;
  uint32_t Numero() { return GetParametreCardinal(1); }
  void SetNumero(uint32_t AValeur) { SetParametreCardinal(1, AValeur); }
  Chaine Libelle() { return GetParametreChaine(2); }
  void SetLibelle(const Chaine& AValeur) { SetParametreChaine(2, AValeur); }
  void Traiter(IPtr<IResultat>& AResultat) override {
    AResultat.reset();
    FReponseAttendueAuTraitement = ReponseAttendue();
    if (FLever) throw Exception(u"commande refusée");
  }
  bool FLever = false;
  bool FReponseAttendueAuTraitement = false;
};

// A base whose local execution the test chooses.
class TBaseLocaleOR : public TObjetInterfacable, public IBaseDeDonnees {
 public:
  explicit TBaseLocaleOR(bool ALocale) : TObjetInterfacable(true), FLocale(ALocale) {}
  bool ExecutionLocale() override { return FLocale; }
  bool EstBaseSecondaire() override { return false; }
  bool EnTransaction() override { return false; }
  bool CommencerTraitementReseau() override { return false; }
  void TerminerTraitementReseau() override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TBaseLocaleOR, IBaseDeDonnees>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  bool FLocale;
};

class TRequeteBaseOR : public TRequeteReseau {
  MK_SERIALIZABLE(TRequeteBaseOR, TRequeteReseau);

 public:
  using TRequeteReseau::TRequeteReseau;
  void Traiter(IPtr<IResultat>& AResultat) override {
    AResultat.reset();
    FTraitee = true;
  }
  void BaseDeDonnees(IPtr<IBaseDeDonnees>& ABase) override { ABase = FBase; }
  IPtr<IBaseDeDonnees> FBase;
  bool FTraitee = false;
};

MK_DEFINIR_SERIALIZABLE(TOrdreNuOR, TOrdreReseau)
MK_DEFINIR_SERIALIZABLE(TCommandeNumeroOR, TCommandeReseau, TInfoProprietePubliee{u"Numero", &TypeInfo_Cardinal, 1},
                        TInfoProprietePubliee{u"Libelle", &TypeInfo_String, 2})
MK_DEFINIR_SERIALIZABLE(TRequeteBaseOR, TRequeteReseau)

void DeclarerOrdresOR() {
  DeclarerFondation();
  DeclarerOrdresReseau();
  TOrdreNuOR::GetMetaInfoClasse();
  TCommandeNumeroOR::GetMetaInfoClasse();
  TRequeteBaseOR::GetMetaInfoClasse();
}

std::string HexTexte(const std::string& ATexte) {
  std::vector<uint8_t> octets{static_cast<uint8_t>(ATexte.size()), static_cast<uint8_t>(ATexte.size() >> 8), 0, 0};
  octets.insert(octets.end(), ATexte.begin(), ATexte.end());
  return Hex(octets);
}

// The order written as an object in AFormat.
std::string Ecrire(TOrdreReseau& AOrdre, TypeClasseFormatSerialisation AFormat) {
  TMemoryStream flux;
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  formatter.WriteObject(static_cast<TObject*>(&AOrdre), AFormat);
  return Hex(flux.Octets());
}

// The nil ResultatTraiter in its parameter's complete form.
const std::string kResultatNil = "00" "0F000000" "526573756C74617454726169746572" "00" "00000000" "03000000" "4E494C";

class OrdreReseau : public ::testing::Test {
 protected:
  void SetUp() override { DeclarerOrdresOR(); }
  IPtr<TInterlocuteurOrdresEssai> FInterlocuteur{new TInterlocuteurOrdresEssai(1)};
};

TEST_F(OrdreReseau, OrdreSansParametrePropreOctets) {
  TOrdreNuOR ordre(FInterlocuteur.get());
  IPtr<IResultat> resultat;
  ordre.Envoyer(TComportementSynchrone::Classe(), 0, resultat);
  ASSERT_EQ(FInterlocuteur->Envois.size(), 1u);
  // The class name in capitals, then the one reply-awaited byte.
  EXPECT_EQ(FInterlocuteur->Envois[0].Requete, "0A000000" "544F524452454E554F52" "01");
  // Its reply: the one parameter ResultatTraiter, nil.
  EXPECT_EQ(Ecrire(ordre, TFSModeReponse::Classe()), "0A000000" "544F524452454E554F52" + kResultatNil);
  // With a result, the value is the result as an object.
  ordre.SetResultatTraiter(NouvelleErreur(u"Refus"));
  EXPECT_EQ(Ecrire(ordre, TFSModeReponse::Classe()),
            HexTexte("TORDRENUOR") + "00" "0F000000" "526573756C74617454726169746572" "00" "00000000" +
                HexTexte("TERREUR") + "00000000" + HexTexte("Refus"));
}

TEST_F(OrdreReseau, ParametresDansLOrdreDeDeclarationSansResultat) {
  struct Cas {
    const char* nom;
    TypeClasseComportement comportement;
    std::string octet;
  };
  // A command expects no reply: synchronously it carries 1 all the same, so
  // that the receiver replies and the wait ends; asynchronously 0.
  const Cas cas[] = {{"synchrone", TComportementSynchrone::Classe(), "01"},
                     {"asynchrone", TComportementAsynchrone::Classe(), "00"}};
  for (const Cas& k : cas) {
    const IPtr<TInterlocuteurOrdresEssai> interlocuteur(new TInterlocuteurOrdresEssai(1));
    TCommandeNumeroOR commande(interlocuteur.get());
    commande.SetNumero(5);
    commande.SetLibelle(u"ab");
    IPtr<IResultat> resultat;
    commande.Envoyer(k.comportement, 3, resultat);
    ASSERT_EQ(interlocuteur->Envois.size(), 1u) << k.nom;
    EXPECT_EQ(interlocuteur->Envois[0].Mode, k.nom);
    EXPECT_EQ(interlocuteur->Envois[0].AutorisationsSpeciales, 3) << k.nom;
    EXPECT_EQ(interlocuteur->Envois[0].Requete,
              HexTexte("TCOMMANDENUMEROOR") + k.octet + "00" + HexTexte("Numero") + "00" "00000000" "05000000" +
                  "00" + HexTexte("Libelle") + "00" "00000000" + HexTexte("ab"))
        << k.nom;
    EXPECT_FALSE(commande.ReponseAttendue()) << k.nom;
  }
}

TEST_F(OrdreReseau, RequeteRelueParLeRecepteur) {
  const std::vector<uint8_t> octets =
      DepuisHex(HexTexte("TCOMMANDENUMEROOR") + "01" + "00" + HexTexte("Numero") + "00" "00000000" "2A000000" + "00" +
                HexTexte("Libelle") + "00" "00000000" + HexTexte("xy"));
  TBytesStream flux(octets);
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  std::unique_ptr<TObject> objet(formatter.ReadObject(TFSModeRequete::Classe()));
  auto* commande = dynamic_cast<TCommandeNumeroOR*>(objet.get());
  ASSERT_NE(commande, nullptr);
  EXPECT_TRUE(commande->ReponseAttendue());
  EXPECT_FALSE(commande->AvecReponse());
  EXPECT_EQ(commande->Numero(), 42u);
  EXPECT_EQ(commande->Libelle(), u"xy");
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
}

TEST_F(OrdreReseau, ReponseRelueDansLOrdreDeLEmetteur) {
  TOrdreNuOR ordre(FInterlocuteur.get());
  TBytesStream flux(DepuisHex(HexTexte("TORDRENUOR") + "00" "0F000000" "526573756C74617454726169746572" "00"
                              "00000000" + HexTexte("TERREUR") + "00000000" + HexTexte("Refus")));
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  Chaine nom;
  formatter.ReadString(nom);
  EXPECT_EQ(nom, u"TORDRENUOR");
  Serialisation::DeserialiserObjetAvecFormat(TFSModeReponse::Classe(), &ordre, &formatter);
  ASSERT_TRUE(ordre.GetResultatTraiter());
  EXPECT_EQ(ordre.GetResultatTraiter()->GetMessage(), u"Refus");
  EXPECT_TRUE(ordre.GetResultatTraiter()->EstErreur());
}

TEST_F(OrdreReseau, ReponseCoupeeLeveUneErreurDeLecture) {
  TOrdreNuOR ordre(FInterlocuteur.get());
  TBytesStream flux(DepuisHex("00" "0F000000" "526573756C746174"));
  TBinaryFormatter formatter(nullptr, false, &flux, false, nullptr);
  EXPECT_THROW(Serialisation::DeserialiserObjetAvecFormat(TFSModeReponse::Classe(), &ordre, &formatter), EReadError);
}

TEST_F(OrdreReseau, ReponseAttendueRestaureeApresEnvoi) {
  TCommandeNumeroOR commande(FInterlocuteur.get());
  commande.SetReponseAttendue(true);
  IPtr<IResultat> resultat;
  commande.Envoyer(TComportementAsynchrone::Classe(), 0, resultat);
  EXPECT_FALSE(FInterlocuteur->Envois.at(0).ReponseAttendue);
  EXPECT_TRUE(commande.ReponseAttendue());
  // Also when the sending raises: locally, Traiter raises; meanwhile the
  // flag held AvecReponse (false for a command).
  commande.FLever = true;
  EXPECT_THROW(commande.Envoyer(TComportementLocal::Classe(), 0, resultat), Exception);
  EXPECT_FALSE(commande.FReponseAttendueAuTraitement);
  EXPECT_TRUE(commande.ReponseAttendue());
}

TEST_F(OrdreReseau, ExecutionLocaleSansSerialisation) {
  TOrdreNuOR ordre(FInterlocuteur.get());
  ordre.FRefuser = true;
  IPtr<IResultat> resultat;
  ordre.Envoyer(TComportementLocal::Classe(), 0, resultat);
  EXPECT_TRUE(FInterlocuteur->Envois.empty());
  EXPECT_EQ(ordre.FJournal, "avant traiter après ");
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"Refus");
  EXPECT_EQ(ordre.GetResultatTraiter().get(), resultat.get());
}

TEST_F(OrdreReseau, ExceptionDuTraitementPasseSansResultatNiApres) {
  TOrdreNuOR ordre(FInterlocuteur.get());
  ordre.SetResultatTraiter(NouvelleErreur(u"ancien"));
  ordre.FLever = true;
  IPtr<IResultat> resultat;
  try {
    ordre.TraiterLocalement(resultat);
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"échec du traitement");
  }
  EXPECT_EQ(ordre.FJournal, "avant traiter ");
  EXPECT_EQ(ordre.GetResultatTraiter()->GetMessage(), u"ancien");
}

TEST_F(OrdreReseau, ComportementParDefautDeLInterlocuteur) {
  TOrdreNuOR ordre(FInterlocuteur.get());
  IPtr<IResultat> resultat;
  // No behaviour given and none by default: nothing is sent, nil result.
  ordre.Envoyer(nullptr, 0, resultat);
  EXPECT_TRUE(FInterlocuteur->Envois.empty());
  EXPECT_FALSE(resultat);
  FInterlocuteur->SetComportementParDefaut(TComportementSynchrone::Classe());
  FInterlocuteur->ResultatSynchrone = NouvelleErreur(u"du serveur");
  ordre.Envoyer(nullptr, 0, resultat);
  ASSERT_EQ(FInterlocuteur->Envois.size(), 1u);
  EXPECT_EQ(FInterlocuteur->Envois[0].Mode, "synchrone");
  EXPECT_TRUE(FInterlocuteur->Envois[0].ReponseAttendue);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"du serveur");
  // Without interlocutor there is no default either.
  TOrdreNuOR seul(static_cast<IInterlocuteur*>(nullptr));
  seul.Envoyer(nullptr, 0, resultat);
  EXPECT_FALSE(resultat);
  EXPECT_TRUE(seul.FJournal.empty());
}

TEST_F(OrdreReseau, OrdreNonImplementeLeveLErreurAbstraite) {
  TOrdreReseau ordre(FInterlocuteur.get());
  IPtr<IResultat> resultat;
  EXPECT_THROW(ordre.Envoyer(TComportementLocal::Classe(), 0, resultat), EAbstractError);
}

TEST_F(OrdreReseau, RequeteDontLaBaseSExecuteLocalement) {
  struct Cas {
    const char* nom;
    IPtr<IBaseDeDonnees> base;
    TypeClasseComportement comportement;
    bool traitee;
    size_t envois;
  };
  const Cas cas[] = {
      {"base locale, aucun comportement", IPtr<IBaseDeDonnees>(new TBaseLocaleOR(true)), nullptr, true, 0},
      {"base locale, comportement donné", IPtr<IBaseDeDonnees>(new TBaseLocaleOR(true)),
       TComportementAsynchrone::Classe(), false, 1},
      {"base distante", IPtr<IBaseDeDonnees>(new TBaseLocaleOR(false)), nullptr, false, 1},
      {"sans base", nullptr, nullptr, false, 1},
  };
  for (const Cas& k : cas) {
    const IPtr<TInterlocuteurOrdresEssai> interlocuteur(new TInterlocuteurOrdresEssai(1));
    interlocuteur->SetComportementParDefaut(TComportementAsynchrone::Classe());
    TRequeteBaseOR requete(interlocuteur.get());
    requete.FBase = k.base;
    IPtr<IResultat> resultat;
    requete.Envoyer(k.comportement, 0, resultat);
    EXPECT_EQ(requete.FTraitee, k.traitee) << k.nom;
    EXPECT_EQ(interlocuteur->Envois.size(), k.envois) << k.nom;
  }
}

}  // namespace OrdreReseauTest
