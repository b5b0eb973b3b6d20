#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "shell/OptionsProduits.h"
#include "storage/bases/NetBaseVlm.h"
#include "storage/marks/TraitementRelationElevePilierDeCompetence.h"
#include "storage/common/TraitementsExternesBase.h"
#include "storage/tests/InterfaceUtilisateurBaseEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"

namespace TraitementRelationElevePilierDeCompetenceTest {

namespace {

struct TypeCreationElevePilierEssai {
  uint32_t Eleve, Pilier, Palier, Service;
  bool operator==(const TypeCreationElevePilierEssai&) const = default;
};

// Records what the treatment asks; creations are made as plain rows.
class TServiceElevePilierEssai : public TObjetInterfacable, public IServiceRelationElevePilierDeCompetence {
 public:
  explicit TServiceElevePilierEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier, uint32_t ANumeroService,
             uint32_t& ANumeroCree) override {
    FCreations.push_back({ANumeroEleve, ANumeroPilierDeCompetence, ANumeroPalier, ANumeroService});
    if (FCreations.size() <= FEchecs) throw Exception(u"refus");
    TypeRelationElevePilierDeCompetence relation{};
    relation.NumeroEleve = ANumeroEleve;
    relation.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    relation.NumeroPalier = ANumeroPalier;
    relation.NumeroService = ANumeroService;
    ANumeroCree = CreerLigne(*FBase->XiRelationElevePilierDeCompetence(), relation);
  }
  void ModifierService(uint32_t, uint32_t) override {}
  void ModifierNiveauDAcquisition(uint32_t, uint32_t) override {}
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelations,
                                   TypeOptionOperationTableau AOption) override {
    FSuppressions.push_back(std::vector<uint32_t>(ATableauRelations.begin(), ATableauRelations.end()));
    FOption = AOption;
    // The deletions happen when asked: the test sees what was created before.
    FRelationsALaSuppression = static_cast<int32_t>(FBase->XiRelationElevePilierDeCompetence()->NbArticles());
    if (FEchecSuppression) throw Exception(u"refus");
    return IPtr<IResultat>();
  }

  std::vector<TypeCreationElevePilierEssai> FCreations;
  std::vector<std::vector<uint32_t>> FSuppressions;
  TypeOptionOperationTableau FOption = OOT_AnnulerSiErreur;
  size_t FEchecs = 0;
  bool FEchecSuppression = false;
  int32_t FRelationsALaSuppression = -1;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceElevePilierEssai, IServiceRelationElevePilierDeCompetence>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
};

// A base with two levels (paliers), the modern-language pillar and another
// one, and the pillar service recording its calls.
struct TPiliersElevesEssai {
  TPiliersElevesEssai()
      : Base(NouvelleBaseXiTrvEssai()), NetBase(0, nullptr, nullptr, nullptr, nullptr, 0, Base.get()) {
    NetBase.SetProxiesLocaux(new TListeProxiesServicesInvocables());
    Service = new TServiceElevePilierEssai(Base.get());
    NetBase.GetProxies()->RecenserProxy(IServiceRelationElevePilierDeCompetence::IID, Service->CommeInterface());
    P3 = Palier(u"P3");
    LVE = Pilier(cCodePilierLVE);
    Francais = Pilier(cCodePilierLANGFRANC);
  }
  ~TPiliersElevesEssai() { GOptionsApplication.debug = false; }

  uint32_t Palier(const Chaine& ACode) {
    TypePalier palier{};
    palier.Ordre = FOrdre++;
    palier.Code = ACode;
    palier.Libelle = ACode;
    return CreerLigne(*Base->XiPalier(), palier);
  }
  uint32_t Pilier(const Chaine& ACode) {
    TypePilierDeCompetence pilier{};
    pilier.Ordre = FOrdre++;
    pilier.Code = ACode;
    pilier.Libelle = ACode;
    return CreerLigne(*Base->XiPilierDeCompetence(), pilier);
  }
  uint32_t Classe(const Chaine& ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    return CreerLigne(*Base->XiClasse(), classe);
  }
  // A pupil of the class over the whole year.
  uint32_t Eleve(const Chaine& ANom, uint32_t AClasse) {
    TypeEleve eleve{};
    eleve.Nom = ANom;
    const uint32_t numero = CreerLigne(*Base->XiEleve(), eleve);
    TypeRelationRessourceEleve relation{};
    relation.NumeroEleve = numero;
    relation.GenreRessource = TypeGenreRessource::Classe;
    relation.NumeroRessource = AClasse;
    relation.DateDebut = Base->ParametresAnnee()->GetPremiereDate();
    relation.DateFin = Base->ParametresAnnee()->GetDerniereDate();
    CreerLigne(*Base->XiRelationRessourceEleve(), relation);
    return numero;
  }
  // A subject service of the class.
  uint32_t ServiceMatiere(const Chaine& ACode, uint32_t AClasse) {
    TypeMatiere matiere{};
    matiere.Code = ACode;
    matiere.Libelle = ACode;
    TypeService service{};
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = CreerLigne(*Base->XiMatiere(), matiere);
    service.NumeroClasse = AClasse;
    return CreerLigne(*Base->XiService(), service);
  }
  void LienClasse(uint32_t AClasse, uint32_t APilier) {
    TypeRelationClassePilierDeCompetence relation{};
    relation.NumeroClasse = AClasse;
    relation.NumeroPilierDeCompetence = APilier;
    relation.NumeroPalier = P3;
    CreerLigne(*Base->XiRelationClassePilierDeCompetence(), relation);
  }
  uint32_t LienEleve(uint32_t AEleve, uint32_t APilier, uint32_t AService) {
    TypeRelationElevePilierDeCompetence relation{};
    relation.NumeroEleve = AEleve;
    relation.NumeroPilierDeCompetence = APilier;
    relation.NumeroPalier = P3;
    relation.NumeroService = AService;
    return CreerLigne(*Base->XiRelationElevePilierDeCompetence(), relation);
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TNetBaseVlm NetBase;
  TServiceElevePilierEssai* Service = nullptr;  // held by the service list
  int32_t FOrdre = 1;
  uint32_t P3 = 0, LVE = 0, Francais = 0;
};

TypeVersion VersionPilierEssai(std::initializer_list<uint8_t> ANumeros) {
  return Type_ProduitMorvaneKelsa::CreerVersion(ANumeros);
}

}  // namespace

TEST(TraitementRelationElevePilierDeCompetence, RelationsDesElevesSelonLesPiliersDeLeurClasse) {
  TPiliersElevesEssai e;
  const uint32_t classe = e.Classe(u"3A");
  const uint32_t sansEleves = e.Classe(u"3B");
  const uint32_t anglais = e.ServiceMatiere(u"ANG", classe);
  const uint32_t espagnol = e.ServiceMatiere(u"ESP", classe);
  const uint32_t alice = e.Eleve(u"Alice", classe);
  const uint32_t bruno = e.Eleve(u"Bruno", classe);
  e.LienClasse(classe, e.LVE);
  e.LienClasse(classe, e.Francais);
  // A class without pupils is skipped even with its pillar relations.
  e.LienClasse(sansEleves, e.Francais);
  // Bruno already has his French relation.
  e.LienEleve(bruno, e.Francais, 0);
  // The first creation is refused: the walk goes on.
  e.Service->FEchecs = 1;

  TTraitementRelationElevePilierDeCompetence::VerifierExistenceDesRelationsDesElevesDesClasses(&e.NetBase);

  const std::vector<TypeCreationElevePilierEssai> attendues = {
      {alice, e.LVE, e.P3, anglais},  {alice, e.LVE, e.P3, espagnol}, {bruno, e.LVE, e.P3, anglais},
      {bruno, e.LVE, e.P3, espagnol}, {alice, e.Francais, e.P3, 0},
  };
  ASSERT_EQ(e.Service->FCreations.size(), attendues.size());
  for (const TypeCreationElevePilierEssai& attendue : attendues) {
    bool trouvee = false;
    for (const TypeCreationElevePilierEssai& faite : e.Service->FCreations) trouvee = trouvee || faite == attendue;
    EXPECT_TRUE(trouvee) << attendue.Eleve << " " << attendue.Pilier << " " << attendue.Service;
  }
  // Run again: only the refused one is asked again.
  e.Service->FCreations.clear();
  TTraitementRelationElevePilierDeCompetence::VerifierExistenceDesRelationsDesElevesDesClasses(&e.NetBase);
  ASSERT_EQ(e.Service->FCreations.size(), 1u);
}

TEST(TraitementRelationElevePilierDeCompetence, RelationsLVESansServiceSupprimeesEnUneFois) {
  TPiliersElevesEssai e;
  const uint32_t classe = e.Classe(u"3A");
  const uint32_t anglais = e.ServiceMatiere(u"ANG", classe);
  const uint32_t alice = e.Eleve(u"Alice", classe);
  const uint32_t bruno = e.Eleve(u"Bruno", classe);
  const uint32_t sansServiceAlice = e.LienEleve(alice, e.LVE, 0);
  e.LienEleve(alice, e.LVE, anglais);
  const uint32_t sansServiceBruno = e.LienEleve(bruno, e.LVE, 0);
  e.LienEleve(bruno, e.Francais, 0);
  TInterfaceUtilisateurEnregistreeEssai utilisateur;
  TInterfaceUtilisateurBaseEssai* interface = utilisateur.Interface;
  GOptionsApplication.debug = true;

  EXPECT_EQ(TTraitementRelationElevePilierDeCompetence::VerifierExistenceDuServicePourLePilierLVE(&e.NetBase), 2u);
  ASSERT_EQ(e.Service->FSuppressions.size(), 1u);
  EXPECT_EQ(e.Service->FSuppressions[0], (std::vector<uint32_t>{sansServiceAlice, sansServiceBruno}));
  EXPECT_EQ(e.Service->FOption, OOT_ContinuerSiErreur);
  ASSERT_EQ(interface->Messages.size(), 1u);
  EXPECT_EQ(interface->Messages[0],
            u"2 RelationsElevePilierDeCompetence ont été supprimées (Pilier LVE avec NoService = 0)");

  // A refused deletion is no failure of the load.
  e.Service->FEchecSuppression = true;
  EXPECT_NO_THROW(TTraitementRelationElevePilierDeCompetence::VerifierExistenceDuServicePourLePilierLVE(&e.NetBase));
  EXPECT_EQ(interface->Messages.size(), 2u);
  // Nothing to delete: no call; without the option, no message.
  GOptionsApplication.debug = false;
  TPiliersElevesEssai vide;
  EXPECT_EQ(TTraitementRelationElevePilierDeCompetence::VerifierExistenceDuServicePourLePilierLVE(&vide.NetBase), 0u);
  EXPECT_TRUE(vide.Service->FSuppressions.empty());
  EXPECT_EQ(interface->Messages.size(), 2u);
}

TEST(TraitementRelationElevePilierDeCompetence, DeclenchementSelonLaVersionLue) {
  struct Cas {
    std::initializer_list<uint8_t> Version;
    bool Conversion;
    bool Relations;  // the pupils' relations from the classes'
    bool LVE;        // the modern-language relations without service
  };
  const Cas cas[] = {
      {{11, 0, 0, 5}, false, true, true},   {{11, 0, 0, 6}, false, false, true},  {{11, 9, 9, 9}, false, false, true},
      {{12, 0, 0, 0}, false, false, false}, {{21, 0, 0, 0}, false, false, false}, {{21, 0, 0, 0}, true, true, true},
  };
  for (const Cas& c : cas) {
    TPiliersElevesEssai e;
    const uint32_t classe = e.Classe(u"3A");
    const uint32_t alice = e.Eleve(u"Alice", classe);
    e.LienClasse(classe, e.Francais);
    e.LienEleve(alice, e.LVE, 0);
    if (c.Conversion) e.NetBase.DebuterOperation(onb_ConversionDonnees);
    TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(VersionPilierEssai(c.Version),
                                                                              &e.NetBase);
    EXPECT_EQ(e.Service->FCreations.size(), c.Relations ? 1u : 0u);
    ASSERT_EQ(e.Service->FSuppressions.size(), c.LVE ? 1u : 0u);
    // The deletion comes after the creations.
    if (c.LVE && c.Relations) {
      EXPECT_EQ(e.Service->FRelationsALaSuppression, 2);
    }
  }
}

}  // namespace TraitementRelationElevePilierDeCompetenceTest
