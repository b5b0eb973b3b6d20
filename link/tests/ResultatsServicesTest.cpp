// The results and serialisable exceptions of the services: each result's
// message and tests, their journey through a formatter by class name, the
// partial results' tolerance of absent articles, and the exceptions' own
// fields as bytes (written by hand, foundation/format-resultats.md).
#include "link/ResultatsServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/XiClientServeurBase.h"
#include "link/tests/AidesReseau.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "tables/structure/TableTrv_Ville.h"

namespace ResultatsServicesTest {

using AidesReseau::DepuisHexa;
using AidesReseau::Hexa;

void DeclarerRS() {
  DeclarerFondation();
  DeclarerResultatsServices();
  IPtr<IMetaInfoClasse> metaInfo;
  TSingletonMetaInfo::GetMetaInfoClasse(TXiVille::StaticClass(), metaInfo);
}

std::string HexTexteRS(const std::string& ATexte) {
  std::vector<uint8_t> octets{static_cast<uint8_t>(ATexte.size()), 0, 0, 0};
  octets.insert(octets.end(), ATexte.begin(), ATexte.end());
  return Hexa(octets);
}

IPtr<IInterface> AllerRetour(IInterface* AObjet) {
  TMemoryStream flux;
  TBinaryFormatter ecrivain(nullptr, true, &flux, false, nullptr);
  ecrivain.WriteObject(AObjet, TFSComplet::Classe());
  flux.SetPosition(0);
  TBinaryFormatter lecteur(nullptr, true, &flux, false, nullptr);
  IPtr<IInterface> lu;
  lecteur.ReadObject(TFSComplet::Classe(), lu);
  return lu;
}

struct CasResultat {
  const char* classe;
  std::function<IResultat*()> creer;
  const char16_t* message;
  bool erreur;
  bool annulation;
};

const CasResultat kCasResultats[] = {
    {"TResultatBaseAnnulationTraitementAvecErreur", [] { return new TResultatBaseAnnulationTraitementAvecErreur(); },
     u"Erreur sur traitement comptabilisée dans les Echecs", true, true},
    {"TResultatBaseAnnulationTraitementSansErreur", [] { return new TResultatBaseAnnulationTraitementSansErreur(); },
     u"Erreur sur traitement comptabilisée dans les Succes", false, true},
    {"TResultatBaseDroitsInsuffisants", [] { return new TResultatBaseDroitsInsuffisants(); }, u"Droits insuffisants",
     true, true},
    {"TResultatBaseSuppressionElementImpossible", [] { return new TResultatBaseSuppressionElementImpossible(); },
     u"Erreur(s) lors de la suppression d'un article", true, false},
    {"TResultatBaseModificationElementImpossible", [] { return new TResultatBaseModificationElementImpossible(); },
     u"Modification impossible", true, false},
    {"TResultatBaseModificationElementParDefautImpossible",
     [] { return new TResultatBaseModificationElementParDefautImpossible(); }, u"C'est un article par défaut !!", true,
     false},
    {"TResultatLettreOriginaleInexistante", [] { return new TResultatLettreOriginaleInexistante(); },
     u"Le modèle original de la lettre type est introuvable sur le disque.", true, false},
    {"TResultatRepertoireLettresOriginalesInexistant",
     [] { return new TResultatRepertoireLettresOriginalesInexistant(); },
     u"Le répertoire contenant les lettres types originales n'existe pas.", true, false},
    {"TResultatBaseLoginDejaUtilise", [] { return new TResultatBaseLoginDejaUtilise(); },
     u"Cet identifiant est déjà utilisé !", true, false},
    {"TResultatErreurFichierPhoto", [] { return new TResultatErreurFichierPhoto(); },
     u"Erreur lors de la manipulation d'un fichier photo", false, false},
    {"TResultatBaseSuppressionTableauPartielle", [] { return new TResultatBaseSuppressionTableauPartielle(); },
     u"Erreur(s) lors de la suppression d'un tableau d'articles", false, false},
    {"TResultatBaseModificationTableauPartielle", [] { return new TResultatBaseModificationTableauPartielle(); },
     u"Erreur(s) lors de la modification d'un tableau d'articles", false, false},
    {"TResultatBaseCreationTableauPartielle", [] { return new TResultatBaseCreationTableauPartielle(); },
     u"Erreur(s) lors de la création d'un tableau d'articles", false, false},
    {"TResultatBaseContexteIncorrect", [] { return new TResultatBaseContexteIncorrect(); },
     u"Contexte d'appel incorrect", true, false},
};

TEST(ResultatsServices, MessagesEtTestsDesQuatorzeClasses) {
  DeclarerRS();
  ASSERT_EQ(std::size(kCasResultats), 14u);
  for (const CasResultat& k : kCasResultats) {
    const IPtr<IResultat> resultat(k.creer());
    EXPECT_EQ(resultat->GetMessage(), k.message) << k.classe;
    EXPECT_EQ(resultat->EstErreur(), k.erreur) << k.classe;
    EXPECT_EQ(resultat->EstAnnulation(), k.annulation) << k.classe;
    EXPECT_EQ(static_cast<bool>(Supports<IResultatDroitsInsuffisant>(resultat)),
              std::string(k.classe) == "TResultatBaseDroitsInsuffisants")
        << k.classe;
    // Rebuilt by name on the other side, with its class and so its message.
    const IPtr<IResultat> relu = Supports<IResultat>(AllerRetour(resultat.get()));
    ASSERT_TRUE(relu) << k.classe;
    EXPECT_EQ(VersUtf8(dynamic_cast<TObject*>(relu.get())->ClassName()), k.classe);
    EXPECT_EQ(relu->GetMessage(), k.message) << k.classe;
  }
}

TEST(ResultatsServices, UnRefusLeveSaClasseDException) {
  DeclarerRS();
  const IPtr<IResultat> annulation(new TResultatBaseDroitsInsuffisants());
  EXPECT_THROW(annulation->Lever(), EResultatAnnulation);
  const IPtr<IResultat> erreur(new TResultatBaseLoginDejaUtilise());
  try {
    erreur->Lever();
    FAIL();
  } catch (const EResultatAnnulation&) {
    FAIL() << "pas une annulation";
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), u"Cet identifiant est déjà utilisé !");
  }
}

// A table without any article: every number is absent.
class TTableVideRS : public TObjetInterfacable, public IXiClientServeurBase, public INetXiBase {
 public:
  TTableVideRS() : TObjetInterfacable(true) {}
  IPtr<INetXiBase> GetNetXi() override { return IPtr<INetXiBase>(static_cast<INetXiBase*>(this)); }
  uint32_t GetIdentDeNumero(uint32_t) override { return 0; }
  uint32_t GetIdentDeNumeroAvecException(uint32_t ANumero) override {
    throw Exception(u"article " + IntToStr(static_cast<int32_t>(ANumero)) + u" inexistant");
  }
  uint32_t GetNumeroDIdentAvecException(uint32_t) override { return 0; }
  Chaine GetNom() override { return u"T"; }
  IPtr<IXiClientServeurBase> GetXiClientServeur() override {
    return IPtr<IXiClientServeurBase>(static_cast<IXiClientServeurBase*>(this));
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TTableVideRS, IXiClientServeurBase, INetXiBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(ResultatsServices, ToleranceDesArticlesAbsents) {
  DeclarerRS();
  using TCreation = void (*)(bool, IPtr<IResultat>&);
  const std::pair<TCreation, const char*> creations[] = {
      {&ResultatBase::CreerResultatSuppressionTableauPartielle, "TResultatBaseSuppressionTableauPartielle"},
      {&ResultatBase::CreerResultatModificationTableauPartielle, "TResultatBaseModificationTableauPartielle"},
      {&ResultatBase::CreerResultatCreationTableauPartielle, "TResultatBaseCreationTableauPartielle"},
  };
  const IPtr<TTableVideRS> table(new TTableVideRS());
  for (const auto& [creer, classe] : creations) {
    for (const bool tolerant : {true, false}) {
      IPtr<IResultat> resultat;
      creer(tolerant, resultat);
      ASSERT_TRUE(resultat) << classe;
      EXPECT_EQ(VersUtf8(dynamic_cast<TObject*>(resultat.get())->ClassName()), classe);
      const IPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
      edition->SetTable(IPtr<IXiClientServeurBase>(static_cast<IXiClientServeurBase*>(table.get())));
      edition->AjouterNumeroEnErreur(5);
      EXPECT_TRUE(resultat->EstErreur()) << classe;
      TMemoryStream flux;
      TBinaryFormatter ecrivain(nullptr, true, &flux, false, nullptr);
      if (tolerant) {
        ecrivain.WriteObject(resultat.get(), TFSComplet::Classe());
        // The end of the form: no success, one number in error, which
        // travels as ident 0 since its article is absent, no cancelled one.
        const std::string octets = Hexa(flux.Octets());
        EXPECT_EQ(octets.substr(octets.size() - 32), "00000000" "01000000" "00000000" "00000000") << classe;
      } else {
        EXPECT_THROW(ecrivain.WriteObject(resultat.get(), TFSComplet::Classe()), Exception) << classe;
      }
    }
  }
}

TEST(ResultatsServices, ReferenceInvalideOctetsEtChamps) {
  DeclarerRS();
  const EReferenceInvalide exception(TXiVille::StaticClass(), 12, u"suppression");
  EXPECT_EQ(exception.Message(), u"Référence TXiVille 12 invalide lors de : suppression");
  TMemoryStream flux;
  TBinaryFormatter ecrivain(nullptr, true, &flux, false, nullptr);
  ecrivain.WriteObject(static_cast<IInterface*>(static_cast<IFSComplet*>(const_cast<EReferenceInvalide*>(&exception))),
                       TFSComplet::Classe());
  // Class, message, the table's class by its name, the number.
  EXPECT_EQ(Hexa(flux.Octets()),
            HexTexteRS("EREFERENCEINVALIDE") +
                "36000000"  // the message, 54 bytes of UTF-8
                "52C3A966C3A972656E63652054586956696C6C6520313220696E76616C696465206C6F7273206465203A20"
                "7375707072657373696F6E" +
                HexTexteRS("TXIVILLE") +  // the table's class, by its name
                "0C000000");              // the number 12
  flux.SetPosition(0);
  TBinaryFormatter lecteur(nullptr, true, &flux, false, nullptr);
  std::unique_ptr<TObject> lu(lecteur.ReadObject(TFSComplet::Classe()));
  const auto* relue = dynamic_cast<EReferenceInvalide*>(lu.get());
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->ClasseXi(), TXiVille::StaticClass());
  EXPECT_EQ(relue->Numero(), 12u);
  EXPECT_EQ(relue->Message(), exception.Message());
  // The message as given: number 0.
  const EReferenceInvalide donnee(TXiVille::StaticClass(), u"autre texte");
  EXPECT_EQ(donnee.Message(), u"autre texte");
  EXPECT_EQ(donnee.Numero(), 0u);
}

TEST(ResultatsServices, LesCinqExceptionsFontLAllerRetour) {
  DeclarerRS();
  struct Cas {
    const char* classe;
    std::function<EExceptionSerialisable*()> creer;
    const char16_t* message;
  };
  const Cas cas[] = {
      {"EArgumentInvalide", [] { return new EArgumentInvalide(u"argument"); }, u"argument"},
      {"EContenuArticleAvecRefInvalide", [] { return new EContenuArticleAvecRefInvalide(TXiVille::StaticClass()); },
       u"Article TXiVille spécifié avec références invalides"},
      {"EReferenceInvalide", [] { return new EReferenceInvalide(TXiVille::StaticClass(), 3, u"lecture"); },
       u"Référence TXiVille 3 invalide lors de : lecture"},
      {"EEtapeRefusee", [] { return new EEtapeRefusee(u"étape"); }, u"étape"},
      {"EOperationNonApplicable", [] { return new EOperationNonApplicable(u"opération"); }, u"opération"},
  };
  for (const Cas& k : cas) {
    std::unique_ptr<EExceptionSerialisable> exception(k.creer());
    EXPECT_EQ(exception->Message(), k.message) << k.classe;
    TMemoryStream flux;
    TBinaryFormatter ecrivain(nullptr, true, &flux, false, nullptr);
    ecrivain.WriteObject(static_cast<IInterface*>(static_cast<IFSComplet*>(exception.get())), TFSComplet::Classe());
    flux.SetPosition(0);
    TBinaryFormatter lecteur(nullptr, true, &flux, false, nullptr);
    std::unique_ptr<TObject> lu(lecteur.ReadObject(TFSComplet::Classe()));
    auto* relue = dynamic_cast<EExceptionSerialisable*>(lu.get());
    ASSERT_NE(relue, nullptr) << k.classe;
    EXPECT_EQ(VersUtf8(relue->ClassName()), k.classe);
    EXPECT_EQ(relue->Message(), k.message) << k.classe;
    EXPECT_EQ(flux.GetPosition(), flux.GetSize()) << k.classe;
    // Raised again with its own class.
    try {
      relue->Relancer();
    } catch (const EExceptionSerialisable& e) {
      EXPECT_EQ(VersUtf8(e.ClassName()), k.classe);
    }
  }
  const EContenuArticleAvecRefInvalide contenu(TXiVille::StaticClass());
  EXPECT_EQ(contenu.ClasseXi(), TXiVille::StaticClass());
}

}  // namespace ResultatsServicesTest
