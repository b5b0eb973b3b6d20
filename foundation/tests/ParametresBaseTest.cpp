#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ParametresBase.h"
#include "foundation/ParametresTypes.h"
#include "platform/Encodage.h"

namespace ParametresBaseTest {

namespace {

// A block with three settings, as the blocks of the base write theirs:
// operation 1 sets the number of slots (single value, empty key), operation
// 2 the working days and their weeks (keys "JO" and "SE", only those that
// change).
class TParametresGrille : public TParametresBase {
  MK_CLASSE(TParametresGrille);

 public:
  enum : uint32_t { cOpNombrePlaces = 1, cOpJours = 2 };

  void Initialiser() override {
    FNombrePlaces = 10;
    FJoursOuvres = 5;
    FSemaines = DomaineComplet;
  }

  void SetNombrePlaces(uint32_t AValeur) {
    if (AValeur == FNombrePlaces) return;
    AvantModification();
    FNombrePlaces = AValeur;
    if (!SansEnregistrement()) {
      IPtr<ICustomParametre> parametre;
      CreerParametreCardinal(AValeur, u"", parametre);
      EnregistrerOperation(cOpNombrePlaces, {parametre}, false);
    }
    if (FPublisher != nullptr) FPublisher->NotifierParametreBase(this, cNotifApresModification, u"NP", &FNombrePlaces);
  }

  void SetJours(int32_t AJoursOuvres, const TypeDomaine& ASemaines) {
    if (AJoursOuvres == FJoursOuvres && ASemaines == FSemaines) return;
    AvantModification();
    TTableauParametres arguments;
    int32_t nombre = 0;
    IPtr<ICustomParametre> parametre;
    if (AJoursOuvres != FJoursOuvres) {
      CreerParametreInteger(AJoursOuvres, u"JO", parametre);
      AjouterParametre(arguments, parametre, nombre);
    }
    if (!(ASemaines == FSemaines)) {
      CreerParametreDomaine(ASemaines, u"SE", parametre);
      AjouterParametre(arguments, parametre, nombre);
    }
    FJoursOuvres = AJoursOuvres;
    FSemaines = ASemaines;
    if (!SansEnregistrement()) {
      arguments.SetLength(nombre);
      EnregistrerOperation(cOpJours, arguments, false);
    }
    if (FPublisher != nullptr)
      FPublisher->NotifierParametreBase(this, cNotifApresModification, u"JOURSOUVRES", nullptr);
  }

  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override {
    switch (AOperation) {
      case cOpNombrePlaces:
        SetNombrePlaces(AParametres.GetCardinal(u""));
        break;
      case cOpJours: {
        int32_t jours = FJoursOuvres;
        TypeDomaine semaines = FSemaines;
        AParametres.TryGetInteger(u"JO", jours);
        AParametres.TryGetDomaine(u"SE", semaines);
        SetJours(jours, semaines);
        break;
      }
      default:
        break;
    }
  }

  bool EgalA(const TParametresGrille& A) const {
    return FNombrePlaces == A.FNombrePlaces && FJoursOuvres == A.FJoursOuvres && FSemaines == A.FSemaines;
  }

  uint32_t FNombrePlaces = 0;
  int32_t FJoursOuvres = 0;
  TypeDomaine FSemaines;
};

MK_DEFINIR_CLASSE(TParametresGrille, TParametresBase, nullptr)

// Records each operation as the parameter-change command carries it: the
// block's class name, the operation number, the count, then each argument's
// name and the argument as an object in the elements form.
class TPersistanceEnregistreuse : public TObjetInterfacable, public IPersistanceParametresBase {
 public:
  TPersistanceEnregistreuse() : TObjetInterfacable(true) {}

  void AvantModification() override { ++FAvantModifications; }
  bool SansEnregistrement() override { return FSansEnregistrement; }
  void EnregistrerOperation(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres,
                            bool AOption) override {
    FOptions.push_back(AOption);
    TBinaryFormatter formateur(TEncoding::UTF8(), true, &FCommandes, false, nullptr);
    formateur.WriteString(u"TParametresGrille");
    formateur.WriteInteger(static_cast<int32_t>(AOperation));
    formateur.WriteInteger(static_cast<int32_t>(AParametres.Length()));
    for (const IPtr<ICustomParametre>& parametre : AParametres) {
      formateur.WriteString(parametre->GetNom());
      formateur.WriteObject(static_cast<IInterface*>(parametre.get()), TFSElements::Classe());
    }
    ++FNombreOperations;
  }

  // Replays every recorded command on ABloc, as the receiver of the commands
  // does.
  void Rejouer(TParametresBase& ABloc) {
    FCommandes.SetPosition(0);
    TBinaryFormatter formateur(TEncoding::UTF8(), true, &FCommandes, false, nullptr);
    for (int32_t i = 0; i < FNombreOperations; ++i) {
      Chaine classe;
      int32_t operation = 0;
      int32_t nombre = 0;
      formateur.ReadString(classe);
      formateur.ReadInteger(operation);
      formateur.ReadInteger(nombre);
      TDictionnaireParametres arguments;
      for (int32_t j = 0; j < nombre; ++j) {
        Chaine nom;
        formateur.ReadString(nom);
        IPtr<IInterface> objet;
        formateur.ReadObject(TFSElements::Classe(), objet);
        const IPtr<ICustomParametre> parametre = Supports<ICustomParametre>(objet);
        parametre->GetObjet()->SetNom(nom);
        arguments.Add(nom, parametre);
      }
      ASSERT_EQ(classe, ABloc.ClassName());
      ABloc.ExecuterOperation(static_cast<uint32_t>(operation), arguments);
    }
  }

  int32_t FAvantModifications = 0;
  bool FSansEnregistrement = false;
  int32_t FNombreOperations = 0;
  std::vector<bool> FOptions;
  TMemoryStream FCommandes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPersistanceEnregistreuse, IPersistanceParametresBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TPublisherEssai : public TPublisherParametresBase {
 protected:
  bool NotificationsSuspendues() const override { return false; }
};

struct Abonne {
  std::vector<std::vector<Chaine>> Recus;
  void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void*) {
    Recus.emplace_back(ASuffixe.begin(), ASuffixe.end());
  }
};

}  // namespace

TEST(ParametresBase, SansPersistanceRienNEstEnregistre) {
  TParametresGrille bloc;
  bloc.Initialiser();
  EXPECT_TRUE(bloc.SansEnregistrement());
  bloc.AvantModification();
  bloc.EnregistrerOperation(1, {}, false);
  bloc.SetNombrePlaces(12);
  EXPECT_EQ(bloc.FNombrePlaces, 12u);
}

TEST(ParametresBase, CreationDeclareLesClassesDeParametres) {
  TParametresGrille bloc;
  const Chaine noms[] = {u"TPARAMETREBOOLEEN", u"TPARAMETREINTEGER",  u"TPARAMETRECARDINAL", u"TPARAMETRESTRING",
                         u"TPARAMETREREAL",    u"TPARAMETREDATETIME", u"TPARAMETREINT64",    u"TPARAMETREDOMAINE"};
  for (const Chaine& nom : noms) {
    IPtr<IMetaInfo> metaInfo;
    TSingletonMetaInfo::GetMetaInfoParNom(nom, metaInfo);
    ASSERT_TRUE(metaInfo) << VersUtf8(nom);
    EXPECT_TRUE(Supports<IInstanciateurParametre>(metaInfo)) << VersUtf8(nom);
  }
  // The value type finds its parameter class.
  IPtr<IMetaInfo> classe;
  Supports<IAvecClasseParametre>(TMethodesTypeDomaine::DeclarerMetaInfo())->GetMetaInfoClasseParametre(classe);
  EXPECT_EQ(classe, IPtr<IMetaInfo>(TParametreDomaine::GetMetaInfoClasse()));
}

TEST(ParametresBase, AjouterParametreGranditParDix) {
  TTableauParametres liste;
  int32_t nombre = 0;
  IPtr<ICustomParametre> parametre;
  TParametresBase::CreerParametreCardinal(1, u"A", parametre);
  TParametresBase::AjouterParametre(liste, parametre, nombre);
  EXPECT_EQ(liste.Length(), 10);
  EXPECT_EQ(nombre, 1);
  EXPECT_EQ(liste[0], parametre);
  for (int i = 0; i < 9; ++i) TParametresBase::AjouterParametre(liste, parametre, nombre);
  EXPECT_EQ(liste.Length(), 10);
  TParametresBase::AjouterParametre(liste, parametre, nombre);
  EXPECT_EQ(liste.Length(), 20);
  EXPECT_EQ(nombre, 11);
}

TEST(ParametresBase, CreateursDeParametres) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreBooleen(true, u"B", p);
  EXPECT_TRUE(static_cast<TParametreBooleen*>(p->GetObjet())->GetValeur());
  EXPECT_EQ(p->GetNom(), u"B");
  EXPECT_FALSE(p->GetObjet()->LibererValeur());
  TParametresBase::CreerParametreInteger(-1, u"I", p);
  EXPECT_EQ(static_cast<TParametreInteger*>(p->GetObjet())->GetValeur(), -1);
  TParametresBase::CreerParametreChaine(u"t", u"S", p);
  EXPECT_EQ(static_cast<TParametreString*>(p->GetObjet())->GetValeur(), u"t");
  TParametresBase::CreerParametreReal(0.5, u"R", p);
  EXPECT_EQ(static_cast<TParametreReal*>(p->GetObjet())->GetValeur(), 0.5);
  TParametresBase::CreerParametreDateTime(40000.0, u"D", p);
  EXPECT_EQ(static_cast<TParametreDateTime*>(p->GetObjet())->GetValeur(), 40000.0);
  TParametresBase::CreerParametreInt64(-7, u"L", p);
  EXPECT_EQ(static_cast<TParametreInt64*>(p->GetObjet())->GetValeur(), -7);
  TParametresBase::CreerParametreDomaine(TypeDomaine::DepuisImage(4), u"SE", p);
  EXPECT_EQ(static_cast<TParametreDomaine*>(p->GetObjet())->GetValeur().Image(), 4u);
}

TEST(ParametresBase, ChangementsEnregistresPuisRejouesDonnentLeMemeBloc) {
  TPublisherEssai publisher;
  Abonne abonne;
  TParametresGrille source;
  source.Initialiser();
  source.SetPublisher(&publisher);
  publisher.GestionAbonnementParametreBase(true, TypeCallbackNotification(&abonne, &Abonne::Recevoir), &source, u"",
                                           cNotifGenerique);
  auto* persistance = new TPersistanceEnregistreuse();
  source.SetPersistance(persistance);

  source.SetNombrePlaces(12);
  source.SetNombrePlaces(12);  // unchanged: nothing happens
  TypeDomaine semaines;
  semaines.InclurePlage(1, 20);
  source.SetJours(6, semaines);
  source.SetJours(6, DomaineComplet);
  EXPECT_EQ(persistance->FNombreOperations, 3);
  EXPECT_EQ(persistance->FAvantModifications, 3);
  EXPECT_EQ(persistance->FOptions, (std::vector<bool>{false, false, false}));
  ASSERT_EQ(abonne.Recus.size(), 3u);
  EXPECT_EQ(abonne.Recus[0], (std::vector<Chaine>{u"ApresModification", u"NP"}));
  EXPECT_EQ(abonne.Recus[1], (std::vector<Chaine>{u"ApresModification", u"JOURSOUVRES"}));

  TParametresGrille copie;
  copie.Initialiser();
  EXPECT_FALSE(copie.EgalA(source));
  persistance->Rejouer(copie);
  EXPECT_TRUE(copie.EgalA(source));
  source.SetPersistance(nullptr);
}

TEST(ParametresBase, FormeDeLaCommandeEnregistree) {
  TParametresGrille bloc;
  bloc.Initialiser();
  auto* persistance = new TPersistanceEnregistreuse();
  bloc.SetPersistance(persistance);
  bloc.SetNombrePlaces(3);
  TMemoryStream attendu;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &attendu, false, nullptr);
  formateur.WriteString(u"TParametresGrille");
  formateur.WriteInteger(1);
  formateur.WriteInteger(1);
  formateur.WriteString(u"");
  formateur.WriteString(u"TPARAMETRECARDINAL");
  formateur.WriteCardinal(3);
  EXPECT_EQ(persistance->FCommandes.Octets(), attendu.Octets());
}

TEST(ParametresBase, PersistanceQuiRefuseLEnregistrement) {
  TParametresGrille bloc;
  bloc.Initialiser();
  IPtr<TPersistanceEnregistreuse> persistance(new TPersistanceEnregistreuse());
  persistance->FSansEnregistrement = true;
  bloc.SetPersistance(IPtr<IPersistanceParametresBase>(persistance.get()));
  bloc.SetNombrePlaces(3);
  EXPECT_EQ(bloc.FNombrePlaces, 3u);
  EXPECT_EQ(persistance->FAvantModifications, 1);
  EXPECT_EQ(persistance->FNombreOperations, 0);
}

TEST(ParametresBase, RejeuSansArgumentLeve) {
  TParametresGrille bloc;
  bloc.Initialiser();
  TDictionnaireParametres vide;
  EXPECT_THROW(bloc.ExecuterOperation(TParametresGrille::cOpNombrePlaces, vide), EExceptionLectureFichier);
  EXPECT_EQ(bloc.FNombrePlaces, 10u);
}

namespace {

// A block whose setters are the one-value protocol of the base class.
class TBlocUneValeur : public TParametresBase {
 public:
  void Initialiser() override {}
  void ExecuterOperation(uint32_t, TDictionnaireParametres&) override {}
  void SetBooleen(Boolean AValeur) { ChangerBooleen(FBooleen, AValeur, 1); }
  void SetCardinal(uint32_t AValeur) { ChangerCardinal(FCardinal, AValeur, 2); }
  void SetReal(double AValeur) { ChangerReal(FReal, AValeur, 3); }
  void SetChaine(const Chaine& AValeur) { ChangerChaine(FChaine, AValeur, 4); }
  // The array grows by ten: only the two gathered arguments travel.
  void EnregistrerDeux() {
    TTableauParametres valeurs;
    int32_t nombre = 0;
    AjouterParametre(valeurs, CreerParametreCardinal(1, u"A"), nombre);
    AjouterParametre(valeurs, CreerParametreCardinal(2, u"B"), nombre);
    EnregistrerParametres(5, valeurs, nombre);
  }

  Boolean FBooleen;
  uint32_t FCardinal = 0;
  double FReal = 0;
  Chaine FChaine;
};

// Writes down "avant", and "opN:count:first name" for each operation.
class TPersistanceJournal : public TObjetInterfacable, public IPersistanceParametresBase {
 public:
  TPersistanceJournal() : TObjetInterfacable(true) {}
  void AvantModification() override { FJournal += "avant "; }
  bool SansEnregistrement() override { return FSansEnregistrement; }
  void EnregistrerOperation(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres, bool) override {
    FJournal += "op" + std::to_string(AOperation) + ":" + std::to_string(AParametres.Length()) + ":" +
                VersUtf8(AParametres[0]->GetNom()) + " ";
    FDernier = AParametres[0];
  }

  bool FSansEnregistrement = false;
  std::string FJournal;
  IPtr<ICustomParametre> FDernier;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPersistanceJournal, IPersistanceParametresBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(ParametresBase, CreateursRendantLeParametre) {
  const IPtr<ICustomParametre> booleen = TParametresBase::CreerParametreBooleen(true, u"B");
  EXPECT_EQ(booleen->GetNom(), u"B");
  EXPECT_FALSE(booleen->GetObjet()->LibererValeur());
  EXPECT_TRUE(static_cast<TParametreBooleen*>(booleen->GetObjet())->GetValeur());
  EXPECT_EQ(static_cast<TParametreInteger*>(TParametresBase::CreerParametreInteger(-1, u"I")->GetObjet())->GetValeur(),
            -1);
  EXPECT_EQ(static_cast<TParametreCardinal*>(TParametresBase::CreerParametreCardinal(7, u"C")->GetObjet())->GetValeur(),
            7u);
  EXPECT_EQ(static_cast<TParametreString*>(TParametresBase::CreerParametreChaine(u"t", u"S")->GetObjet())->GetValeur(),
            u"t");
  EXPECT_EQ(static_cast<TParametreReal*>(TParametresBase::CreerParametreReal(0.5, u"R")->GetObjet())->GetValeur(), 0.5);
  EXPECT_EQ(
      static_cast<TParametreDateTime*>(TParametresBase::CreerParametreDateTime(40000.0, u"D")->GetObjet())->GetValeur(),
      40000.0);
  EXPECT_EQ(static_cast<TParametreInt64*>(TParametresBase::CreerParametreInt64(-7, u"L")->GetObjet())->GetValeur(), -7);
  EXPECT_EQ(static_cast<TParametreDomaine*>(
                TParametresBase::CreerParametreDomaine(TypeDomaine::DepuisImage(4), u"SE")->GetObjet())
                ->GetValeur()
                .Image(),
            4u);
}

TEST(ParametresBase, ChangerEnregistreUneValeurSousLeNomVide) {
  TBlocUneValeur bloc;
  IPtr<TPersistanceJournal> persistance(new TPersistanceJournal());
  bloc.SetPersistance(IPtr<IPersistanceParametresBase>(persistance.get()));
  bloc.SetBooleen(true);
  bloc.SetBooleen(Boolean::DepuisOctet(2));  // the same truth: nothing
  bloc.SetCardinal(3);
  bloc.SetCardinal(3);
  bloc.SetReal(1.5);
  bloc.SetChaine(u"x");
  EXPECT_EQ(persistance->FJournal, "avant op1:1: avant op2:1: avant op3:1: avant op4:1: ");
  EXPECT_EQ(static_cast<TParametreString*>(persistance->FDernier->GetObjet())->GetValeur(), u"x");
  EXPECT_TRUE(bloc.FBooleen);
  EXPECT_EQ(bloc.FCardinal, 3u);
  EXPECT_EQ(bloc.FReal, 1.5);
  bloc.EnregistrerDeux();
  EXPECT_EQ(persistance->FJournal, "avant op1:1: avant op2:1: avant op3:1: avant op4:1: op5:2:A ");

  persistance->FSansEnregistrement = true;
  persistance->FJournal.clear();
  bloc.SetCardinal(4);
  bloc.EnregistrerDeux();
  EXPECT_EQ(persistance->FJournal, "avant ");
  EXPECT_EQ(bloc.FCardinal, 4u);
  bloc.SetPersistance(nullptr);
}

}  // namespace ParametresBaseTest
