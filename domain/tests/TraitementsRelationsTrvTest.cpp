// The guarded routines on the links of class parts and group components:
// over recording stand-ins of the two interfaces registered in the current
// base's list, a call that returns gives True (or the new link's number), a
// call that raises gives False (or 0) and one trace line with its text, an
// interface not registered gives False with the getter's text; no exception
// leaves them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/TraitementsTrv.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/TraceAppelsEssai.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"

namespace TraitementsRelationsTrvTest {

using TraceAppelsEssai::TTraceAppels;

using V = std::vector<std::string>;

// A stand-in of one interface: its description's stub, aggregated here,
// hands every call to Appeler, which notes the method and its numbers and
// flags, then runs the test's action (which may raise).
class TDoublureTR final : public TObjetInterfacable, public IAppelService {
 public:
  TDoublureTR(const TDescriptionService& ADescription, V* AJournal)
      : TObjetInterfacable(true), FDescription(ADescription), FJournal(AJournal) {}

  void Appeler(int32_t ASlot, void* const* AArguments) override {
    const TDescriptionMethode& methode = FDescription.Methodes[ASlot];
    std::string texte = VersUtf8(methode.Nom) + "(";
    for (int32_t i = 0; i < methode.NombreParametres; ++i) {
      const TTypeInfo& type = *methode.Parametres[i].Type;
      std::string valeur = "{}";
      if (type.Kind != tkRecord) {
        uint32_t entier = 0;
        std::memcpy(&entier, AArguments[i], static_cast<size_t>(type.Taille));
        valeur = std::to_string(entier);
      }
      texte += (i != 0 ? "," : "") + valeur;
    }
    FJournal->push_back(texte + ")");
    if (Action) Action(VersUtf8(methode.Nom), AArguments);
  }

  std::function<void(const std::string&, void* const*)> Action;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    if (AIID == FDescription.Guid) {
      if (!FStub) FStub.reset(FDescription.CreerStub(this, CommeInterface()));
      *AObj = FStub->InterfaceService();
      return true;
    }
    return ChercherInterfaces<TDoublureTR, IAppelService>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  const TDescriptionService& FDescription;
  V* FJournal;
  std::unique_ptr<TStubService> FStub;
};

class TraitementsRelationsTrv : public ::testing::Test {
 protected:
  void SetUp() override {
    FBase->SetServices(&FListe);
    for (const TDescriptionService* d :
         {&DescriptionServiceRelationPartiesDeClasse, &DescriptionServiceRelationGroupeComposante}) {
      FDoublures.push_back(IPtr<TDoublureTR>(new TDoublureTR(*d, &FJournal)));
      FDoublures.back()->Action = [this](const std::string& AMethode, void* const* AArguments) {
        if (Refuser) throw Exception(u"refus");
        // The creation goes to the table, which checks the record.
        if (AMethode == "CreerSurModele")
          *static_cast<uint32_t*>(AArguments[1]) =
              FBase->XiRelationPartiesDeClasse()->Creer(*static_cast<TypeRelationPartiesDeClasse*>(AArguments[0]));
      };
    }
  }
  void TearDown() override { FBase->SetServices(nullptr); }
  void Recenser() {
    FListe.SetProxy(IServiceRelationPartiesDeClasse::IID, FDoublures[0]->CommeInterface());
    FListe.SetProxy(IServiceRelationGroupeComposante::IID, FDoublures[1]->CommeInterface());
  }
  // A part of a class of the current base.
  uint32_t Partie(const char16_t* ANom, uint32_t AClasse) {
    TypePartieDeClasse partie{};
    FBase->XiPartieDeClasse()->InitialiserArticle(&partie);
    partie.Nom = ANom;
    partie.NumeroClasse = AClasse;
    return CreerLigne(*FBase->XiPartieDeClasse(), partie);
  }

  TBaseCouranteEssai FBase{0, true};
  V FJournal;
  TListeProxiesServicesInvocables FListe;
  std::vector<IPtr<TDoublureTR>> FDoublures;
  bool Refuser = false;
};

// A routine, the name it traces under, the interface it reaches and the call
// it makes.
struct TCasRoutineTR {
  const char* Nom;
  std::function<bool()> Appel;
  const TGUID* Interface;
  const char* Attendu;
};

const std::vector<TCasRoutineTR>& CasRoutinesTR() {
  static const std::vector<TCasRoutineTR> cas = {
      {"TraitementsTrv_Groupe.SupprimerRelationGroupeComposante",
       [] { return TraitementsTrv_Groupe::SupprimerRelationGroupeComposante(7); },
       &IServiceRelationGroupeComposante::IID, "Supprimer(7)"},
      {"TraitementsTrv_RelationPartiesDeClasse.SupprimerRelation",
       [] { return TraitementsTrv_RelationPartiesDeClasse::SupprimerRelation(4); },
       &IServiceRelationPartiesDeClasse::IID, "Supprimer(4)"},
      {"TraitementsTrv_RelationPartiesDeClasse.ModifierObligatoire",
       [] { return TraitementsTrv_RelationPartiesDeClasse::ModifierObligatoire(4, true); },
       &IServiceRelationPartiesDeClasse::IID, "ModifierObligatoire(4,1)"},
      {"TraitementsTrv_RelationPartiesDeClasse.ModifierCreationManuelle",
       [] { return TraitementsTrv_RelationPartiesDeClasse::ModifierCreationManuelle(5, false); },
       &IServiceRelationPartiesDeClasse::IID, "ModifierCreationManuelle(5,0)"},
      {"TraitementsTrv_RelationPartiesDeClasse.LierLesParties",
       [] { return TraitementsTrv_RelationPartiesDeClasse::LierLesParties(2, 3, true, false); },
       &IServiceRelationPartiesDeClasse::IID, "LierLesParties(2,3,1,0)"},
  };
  return cas;
}

TEST_F(TraitementsRelationsTrv, UnAppelPuisVrai) {
  Recenser();
  for (const TCasRoutineTR& c : CasRoutinesTR()) {
    FJournal.clear();
    EXPECT_TRUE(c.Appel()) << c.Nom;
    EXPECT_EQ(FJournal, V{c.Attendu}) << c.Nom;
  }
}

TEST_F(TraitementsRelationsTrv, ExceptionDonneFauxEtUneLigne) {
  Recenser();
  Refuser = true;
  TTraceAppels trace("traitements-relations");
  V attendues;
  for (const TCasRoutineTR& c : CasRoutinesTR()) {
    FJournal.clear();
    EXPECT_FALSE(c.Appel()) << c.Nom;
    EXPECT_EQ(FJournal, V{c.Attendu}) << c.Nom;
    attendues.push_back(std::string(c.Nom) + " : refus");
  }
  TypeRelationPartiesDeClasse relation{};
  EXPECT_EQ(TraitementsTrv_RelationPartiesDeClasse::CreerRelation(relation), 0u);
  attendues.push_back("TraitementsTrv_RelationPartiesDeClasse.CreerRelation : refus");
  const V lignes = trace.Lignes();
  ASSERT_EQ(lignes.size(), attendues.size());
  for (size_t i = 0; i < lignes.size(); ++i) EXPECT_NE(lignes[i].find(attendues[i]), std::string::npos) << lignes[i];
}

TEST_F(TraitementsRelationsTrv, ServiceNonRecenseDonneFaux) {
  TTraceAppels trace("traitements-relations");
  V attendues;
  for (const TCasRoutineTR& c : CasRoutinesTR()) {
    EXPECT_FALSE(c.Appel()) << c.Nom;
    attendues.push_back(std::string(c.Nom) + " : Service non recensé " + VersUtf8(GUIDToString(*c.Interface)));
  }
  TypeRelationPartiesDeClasse relation{};
  EXPECT_EQ(TraitementsTrv_RelationPartiesDeClasse::CreerRelation(relation), 0u);
  EXPECT_TRUE(FJournal.empty());
  const V lignes = trace.Lignes();
  ASSERT_EQ(lignes.size(), attendues.size() + 1);
  for (size_t i = 0; i < attendues.size(); ++i) EXPECT_NE(lignes[i].find(attendues[i]), std::string::npos) << lignes[i];
  // Without any list either.
  FBase->SetServices(nullptr);
  EXPECT_FALSE(TraitementsTrv_RelationPartiesDeClasse::SupprimerRelation(1));
}

// The creation answers the new link's number; a record that the table
// refuses (a part that does not exist) gives 0 and leaves the table as it
// was.
TEST_F(TraitementsRelationsTrv, CreationDuNumeroOuZero) {
  Recenser();
  const uint32_t classe = FBase.Classe(u"3A");
  const uint32_t p1 = Partie(u"A", classe);
  const uint32_t p2 = Partie(u"B", classe);
  TXiRelationPartiesDeClasse& table = *FBase->XiRelationPartiesDeClasse();
  TypeRelationPartiesDeClasse relation{};
  table.InitialiserArticle(&relation);
  relation.NumeroPartie1 = p1;
  relation.NumeroPartie2 = p2;
  const uint32_t numero = TraitementsTrv_RelationPartiesDeClasse::CreerRelation(relation);
  ASSERT_NE(numero, 0u);
  EXPECT_TRUE(table.ArticleExiste(numero));
  EXPECT_EQ(FJournal, V{"CreerSurModele({},0)"});

  TTraceAppels trace("traitements-relations");
  const auto lignes = table.NbArticles();
  relation.NumeroPartie2 = p2 + 100;
  EXPECT_EQ(TraitementsTrv_RelationPartiesDeClasse::CreerRelation(relation), 0u);
  EXPECT_EQ(table.NbArticles(), lignes);
  ASSERT_EQ(trace.Lignes().size(), 1u);
  EXPECT_NE(trace.Lignes()[0].find("TraitementsTrv_RelationPartiesDeClasse.CreerRelation : "), std::string::npos);
}

}  // namespace TraitementsRelationsTrvTest
