// The services of the administrative import's subjects, MEF codes,
// statistics codes and modalities on a small school base: their
// registration, creations and one-field changes with the lookups of the
// rows they name, the deletions' cascades (the services of the referring
// tables being recording doubles whose action applies the change to the
// rows, so that the final deletion passes) with a refusal at any step
// undoing all of it, and the copy of the import's modalities into the
// course modalities, through the real course-modality service and through
// a double of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_GEPMatieres.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/interfaces/ServiceTrv_MEF.h"
#include "services/interfaces/ServiceTrv_Modalite.h"
#include "services/interfaces/ServiceTrv_RelationDivisionMEFGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleveGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEFGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMatiereGEP.h"
#include "services/interfaces/ServiceTrv_ServiceGEP.h"
#include "services/structure/ImplServiceTrv_Modalite.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/administrative-import/TableTrv_MEFStat4GEP.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"
#include "tables/administrative-import/TableTrv_RelationDivisionMEFGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereEleveGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMEFGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/structure/TableTrv_Modalite.h"

namespace ServicesGEPMatieresTest {

using DoublesServicesEssai::Liste;
using namespace ResultatsServicesEssai;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// ---- the doubles' actions: what the called service would do to the rows

using DoublesServicesEssai::Effets;
using DoublesServicesEssai::TEffet;

// "<X>Tableau(rows, value, option): IResultat": the field of each row.
template <class T>
TEffet ChampTableau(TXiClientServeur<T>* ATable, uint32_t T::*AChamp) {
  return [=](void* const* A) {
    for (const uint32_t numero : OuvertService<uint32_t>(A, 1))
      LignesEssai::Changer(*ATable, numero, [&](T& ARecord) { ARecord.*AChamp = ArgumentService<uint32_t>(A, 2); });
  };
}

// "SupprimerTableau(rows, option): IResultat": the rows deleted.
TEffet SuppressionTableau(TXiClientServeur_* ATable) {
  return [=](void* const* A) {
    for (const uint32_t numero : OuvertService<uint32_t>(A, 1)) ATable->Supprimer(numero);
  };
}

// ---- the bench: a base, the four services, the doubles of their callees

struct Banc {
  Banc() {
    DeclarerServicesInterfaces();
    TListeProxiesServicesInvocables* liste = B.Liste();
    TBaseXi* base = &B.Base();
    TNetBase* net = B.NetBase();
    CreerService<TServiceMatiereGEP>(liste, base, net);
    CreerService<TServiceMEFGEP>(liste, base, net);
    CreerService<TServiceMEFStat4GEP>(liste, base, net);
    CreerService<TServiceModaliteGEP>(liste, base, net);
    ServiceTrv_MatiereGEP::ServiceMatiereGEP(liste, Matiere);
    ServiceTrv_MEFGEP::ServiceMEFGEP(liste, MEF);
    ServiceTrv_MEFStat4GEP::ServiceMEFStat4GEP(liste, Stat4);
    ServiceTrv_ModaliteGEP::ServiceModaliteGEP(liste, Modalite);
    SimulerAppeles();
    // The principal establishment the import's rows belong to.
    Etablissement = LigneBrute<TypeEtablissementBase>(*Base().XiEtablissementBase(), {});
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  std::string Etat() const { return B.EtatComplet(); }
  V Journal() const { return Doubles.Journal(); }

  void SimulerAppeles() {
    TBaseXiTrv& b = Base();
    const auto simuler = [&](const TDescriptionService& D, std::vector<std::pair<Chaine, TEffet>> E) {
      Doubles.Simuler(D, Effets(D, std::move(E)));
    };
    simuler(DescriptionServiceRelationMatiereMatiereGEP,
            {{u"SupprimerTableau", SuppressionTableau(b.XiRelationMatiereMatiereGEP())},
             {u"DeferencerGEPTableau", [&b](void* const* A) {
                for (const uint32_t lien : OuvertService<uint32_t>(A, 1))
                  LignesEssai::Changer(*b.XiRelationMatiereMatiereGEP(), lien,
                                       [](TypeRelationMatiereMatiereGEP& R) { R.NumeroMatiereGEP = 0; });
              }}});
    simuler(DescriptionServiceRelationMatiereEleveGEP,
            {{u"SupprimerTableau", SuppressionTableau(b.XiRelationMatiereEleveGEP())}});
    simuler(DescriptionServiceRelationMatiereMEFGEP,
            {{u"SupprimerTableau", SuppressionTableau(b.XiRelationMatiereMEFGEP())}});
    simuler(DescriptionServiceRelationDivisionMEFGEP,
            {{u"SupprimerTableau", SuppressionTableau(b.XiRelationDivisionMEFGEP())}});
    simuler(DescriptionServiceServiceGEP, {{u"SupprimerTableau", SuppressionTableau(b.XiServiceGEP())}});
    simuler(DescriptionServiceMEF, {{u"ModifierMEFGEPTableau", ChampTableau(b.XiMEF(), &TypeMEF::NumeroMEFGEP)}});
    simuler(DescriptionServiceModalite,
            {{u"ModifierModaliteGEPTableau", ChampTableau(b.XiModalite(), &TypeModalite::NumeroModaliteGEP)}});
    simuler(DescriptionServiceEleveGEPDirect,
            {{u"ModifierSurModele", [&b](void* const* A) {
                TypeEleveGEP record = ArgumentService<TypeEleveGEP>(A, 1);
                ASSERT_TRUE(b.XiEleveGEP()->Modifier(ArgumentService<uint32_t>(A, 0), record));
              }}});
  }

  // ---- rows
  uint32_t MatiereGEP(const char16_t* ACode) {
    return LigneBrute<TypeMatiereGEP>(*Base().XiMatiereGEP(),
                                      {0, ACode, ACode, ACode, ACode, false, false, Etablissement});
  }
  uint32_t MEFGEP(const char16_t* ACode, uint32_t AStat4 = 0) {
    TypeMEFGEP mef{};
    mef.Code = ACode;
    mef.NumeroMEFStat4 = AStat4;
    return LigneBrute(*Base().XiMEFGEP(), mef);
  }
  uint32_t ModaliteGEP(const char16_t* ACode) {
    return LigneBrute<TypeModaliteGEP>(*Base().XiModaliteGEP(), {0, ACode, false, false});
  }
  uint32_t ServiceGEP(uint32_t AMatiere, uint32_t AModalite) {
    TypeServiceGEP service{};
    service.Matricule = u"S" + Chaine(1, static_cast<char16_t>(u'0' + Base().XiServiceGEP()->NbArticles()));
    service.NumeroMatiere = AMatiere;
    service.NumeroModalite = AModalite;
    service.NumeroEtablissement = Etablissement;
    return LigneBrute(*Base().XiServiceGEP(), service);
  }
  uint32_t EleveGEP(const char16_t* ANom, uint32_t AMEFEnCours, uint32_t AMEFPrecedent) {
    TypeEleveGEP eleve{};
    eleve.Nom = ANom;
    eleve.InfoAnneeEnCours.NumeroMEFGEP = AMEFEnCours;
    eleve.InfoAnneePrecedente.NumeroMEFGEP = AMEFPrecedent;
    return LigneBrute(*Base().XiEleveGEP(), eleve);
  }
  // "IServiceEleveGEPDirect.ModifierSurModele(n,{...})" of the GEP pupil
  // as it will stand, changed by AChangement.
  std::string AppelEleveGEP(uint32_t AEleveGEP, const std::function<void(TypeEleveGEP&)>& AChangement) {
    TypeEleveGEP record = Lire(*Base().XiEleveGEP(), AEleveGEP);
    AChangement(record);
    return "IServiceEleveGEPDirect.ModifierSurModele(" + N(AEleveGEP) + "," +
           TDoublesServices::Valeur(&record, &TypeInfo_TypeEleveGEP) + ")";
  }

  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceMatiereGEP> Matiere;
  IPtr<IServiceMEFGEP> MEF;
  IPtr<IServiceMEFStat4GEP> Stat4;
  IPtr<IServiceModaliteGEP> Modalite;
  uint32_t Etablissement = 0;
};

// A GEP subject with a school subject's link, a pupil's option, a module
// subject and a teaching service, beside another subject with its own.
struct MatiereAvecReferents {
  explicit MatiereAvecReferents(Banc& b) {
    TBaseXiTrv& base = b.Base();
    Matiere = b.MatiereGEP(u"MATHS");
    Autre = b.MatiereGEP(u"FRANC");
    const uint32_t ecole = LigneBrute<TypeMatiere>(*base.XiMatiere(), [] {
      TypeMatiere m{};
      m.Code = u"MATH";
      return m;
    }());
    Lien = LigneBrute<TypeRelationMatiereMatiereGEP>(*base.XiRelationMatiereMatiereGEP(),
                                                     {0, ecole, Matiere, u"MATHS", u"M1"});
    LienAutre = LigneBrute<TypeRelationMatiereMatiereGEP>(*base.XiRelationMatiereMatiereGEP(),
                                                          {0, ecole, Autre, u"FRANC", u"F1"});
    const uint32_t eleve = b.EleveGEP(u"Durand", 0, 0);
    Option = LigneBrute<TypeRelationMatiereEleveGEP>(*base.XiRelationMatiereEleveGEP(), [&] {
      TypeRelationMatiereEleveGEP r{};
      r.NumeroEleveGEP = eleve;
      r.NumeroMatiereGEP = Matiere;
      return r;
    }());
    const uint32_t mef = b.MEFGEP(u"1001");
    ModuleMatiere = LigneBrute<TypeRelationMatiereMEFGEP>(*base.XiRelationMatiereMEFGEP(), [&] {
      TypeRelationMatiereMEFGEP r{};
      r.NumeroMatiereGEP = Matiere;
      r.NumeroMEFGEP = mef;
      return r;
    }());
    const uint32_t modalite = b.ModaliteGEP(u"S");
    Service = b.ServiceGEP(Matiere, modalite);
    ServiceAutre = b.ServiceGEP(Autre, modalite);
  }
  V Appels(bool ASupprimerLiens) const {
    return {"IServiceRelationMatiereMatiereGEP." +
                std::string(ASupprimerLiens ? "SupprimerTableau" : "DeferencerGEPTableau") + "([" + N(Lien) + "],0)",
            "IServiceRelationMatiereEleveGEP.SupprimerTableau([" + N(Option) + "],0)",
            "IServiceRelationMatiereMEFGEP.SupprimerTableau([" + N(ModuleMatiere) + "],0)",
            "IServiceServiceGEP.SupprimerTableau([" + N(Service) + "],0)"};
  }
  uint32_t Matiere, Autre, Lien, LienAutre, Option, ModuleMatiere, Service, ServiceAutre;
};

// A GEP MEF code that school modules, GEP pupils (this year, last year,
// both), a division and a module subject use.
struct MEFAvecReferents {
  explicit MEFAvecReferents(Banc& b) {
    TBaseXiTrv& base = b.Base();
    MEF = b.MEFGEP(u"1001");
    Autre = b.MEFGEP(u"1002");
    const auto module = [&](const char16_t* ACode, uint32_t AMEFGEP) {
      TypeMEF m{};
      m.Code = ACode;
      m.NumeroMEFGEP = AMEFGEP;
      return LigneBrute(*base.XiMEF(), m);
    };
    Module1 = module(u"M1", MEF);
    Module2 = module(u"M2", MEF);
    ModuleAutre = module(u"M3", Autre);
    EnCours = b.EleveGEP(u"Durand", MEF, Autre);
    LesDeux = b.EleveGEP(u"Martin", MEF, MEF);
    Precedent = b.EleveGEP(u"Petit", Autre, MEF);
    Ailleurs = b.EleveGEP(u"Robert", Autre, Autre);
    const uint32_t division = LigneBrute<TypeDivisionGEP>(*base.XiDivisionGEP(), [] {
      TypeDivisionGEP d{};
      d.Nom = u"3A";
      return d;
    }());
    Division = LigneBrute<TypeRelationDivisionMEFGEP>(*base.XiRelationDivisionMEFGEP(), {0, division, MEF});
    const uint32_t matiere = b.MatiereGEP(u"MATHS");
    ModuleMatiere = LigneBrute<TypeRelationMatiereMEFGEP>(*base.XiRelationMatiereMEFGEP(), [&] {
      TypeRelationMatiereMEFGEP r{};
      r.NumeroMatiereGEP = matiere;
      r.NumeroMEFGEP = MEF;
      return r;
    }());
    // Each pupil's call as the cascade makes it: this year's first, then
    // last year's, read again after the first write.
    const auto sansEnCours = [](TypeEleveGEP& E) { E.InfoAnneeEnCours.NumeroMEFGEP = 0; };
    const auto sansLesDeux = [](TypeEleveGEP& E) {
      E.InfoAnneeEnCours.NumeroMEFGEP = 0;
      E.InfoAnneePrecedente.NumeroMEFGEP = 0;
    };
    Appels = {"IServiceMEF.ModifierMEFGEPTableau(" + Liste({Module1, Module2}) + ",0,0)",
              b.AppelEleveGEP(EnCours, sansEnCours),
              b.AppelEleveGEP(LesDeux, sansEnCours),
              b.AppelEleveGEP(LesDeux, sansLesDeux),
              b.AppelEleveGEP(Precedent, [](TypeEleveGEP& E) { E.InfoAnneePrecedente.NumeroMEFGEP = 0; }),
              "IServiceRelationDivisionMEFGEP.SupprimerTableau([" + N(Division) + "],0)",
              "IServiceRelationMatiereMEFGEP.SupprimerTableau([" + N(ModuleMatiere) + "],0)"};
  }
  uint32_t MEF, Autre, Module1, Module2, ModuleAutre, EnCours, LesDeux, Precedent, Ailleurs, Division, ModuleMatiere;
  V Appels;
};

// A GEP modality that a course modality and a teaching service use.
struct ModaliteAvecReferents {
  explicit ModaliteAvecReferents(Banc& b) {
    Modalite = b.ModaliteGEP(u"AX");
    const uint32_t autre = b.ModaliteGEP(u"BX");
    Cours = LignesEssai::CreerLigne<TypeModalite>(*b.Base().XiModalite(), [&](TypeModalite& M) {
      M.Code = u"AX";
      M.NumeroModaliteGEP = Modalite;
    });
    const uint32_t matiere = b.MatiereGEP(u"MATHS");
    Service = b.ServiceGEP(matiere, Modalite);
    ServiceAutre = b.ServiceGEP(matiere, autre);
    Appels = {"IServiceModalite.ModifierModaliteGEPTableau([" + N(Cours) + "],0,0)",
              "IServiceServiceGEP.SupprimerTableau([" + N(Service) + "],0)"};
  }
  uint32_t Modalite, Cours, Service, ServiceAutre;
  V Appels;
};

// ---- registration

TEST(GEPMatieres, ChaqueServiceEnregistreSousSonGuidAvecLeMasque10) {
  Banc b;
  const std::vector<std::pair<TGUID, IInterface*>> services = {
      {IServiceMatiereGEP::IID, b.Matiere.get()},
      {IServiceMEFGEP::IID, b.MEF.get()},
      {IServiceMEFStat4GEP::IID, b.Stat4.get()},
      {IServiceModaliteGEP::IID, b.Modalite.get()},
  };
  for (size_t i = 0; i < services.size(); ++i) {
    const IPtr<IProxyServiceInvocable> proxy =
        Supports<IProxyServiceInvocable>(b.B.Liste()->Proxy(services[i].first).get());
    ASSERT_TRUE(proxy) << i;
    EXPECT_EQ(proxy->GetTypesClient(), 10) << i;
    EXPECT_TRUE(dynamic_cast<TServiceLocal*>(services[i].second)) << i;
  }
}

// ---- deletions

TEST(GEPMatieres, UneMatiereSupprimeOuGardeLesLiensDesMatieresDeLEcole) {
  for (const bool supprimerLiens : {true, false}) {
    Banc b;
    const MatiereAvecReferents m(b);
    TBaseXiTrv& base = b.Base();
    ASSERT_NO_THROW(b.Matiere->Supprimer(m.Matiere, supprimerLiens)) << supprimerLiens;
    EXPECT_EQ(b.Journal(), m.Appels(supprimerLiens)) << supprimerLiens;
    EXPECT_FALSE(base.XiMatiereGEP()->ArticleExiste(m.Matiere));
    // Kept without its import side, or gone.
    EXPECT_EQ(base.XiRelationMatiereMatiereGEP()->ArticleExiste(m.Lien), !supprimerLiens);
    if (!supprimerLiens) {
      const TypeRelationMatiereMatiereGEP lien = Lire(*base.XiRelationMatiereMatiereGEP(), m.Lien);
      EXPECT_EQ(lien.NumeroMatiereGEP, 0u);
      EXPECT_EQ(lien.CodeMatiereGEP, u"MATHS");
    }
    EXPECT_FALSE(base.XiRelationMatiereEleveGEP()->ArticleExiste(m.Option));
    EXPECT_FALSE(base.XiRelationMatiereMEFGEP()->ArticleExiste(m.ModuleMatiere));
    EXPECT_FALSE(base.XiServiceGEP()->ArticleExiste(m.Service));
    // The other subject keeps its own.
    EXPECT_TRUE(base.XiMatiereGEP()->ArticleExiste(m.Autre));
    EXPECT_EQ(Lire(*base.XiRelationMatiereMatiereGEP(), m.LienAutre).NumeroMatiereGEP, m.Autre);
    EXPECT_TRUE(base.XiServiceGEP()->ArticleExiste(m.ServiceAutre));
  }
}

TEST(GEPMatieres, UnMEFSEnleveDesDeuxAnneesDeChaqueEleveGEP) {
  Banc b;
  const MEFAvecReferents m(b);
  TBaseXiTrv& base = b.Base();
  ASSERT_NO_THROW(b.MEF->Supprimer(m.MEF));
  EXPECT_EQ(b.Journal(), m.Appels);
  EXPECT_FALSE(base.XiMEFGEP()->ArticleExiste(m.MEF));
  for (const uint32_t module : {m.Module1, m.Module2}) EXPECT_EQ(Lire(*base.XiMEF(), module).NumeroMEFGEP, 0u);
  EXPECT_EQ(Lire(*base.XiMEF(), m.ModuleAutre).NumeroMEFGEP, m.Autre);
  const auto mefs = [&](uint32_t AEleve) {
    const TypeEleveGEP e = Lire(*base.XiEleveGEP(), AEleve);
    return std::make_pair(e.InfoAnneeEnCours.NumeroMEFGEP, e.InfoAnneePrecedente.NumeroMEFGEP);
  };
  EXPECT_EQ(mefs(m.EnCours), std::make_pair(0u, m.Autre));
  EXPECT_EQ(mefs(m.LesDeux), std::make_pair(0u, 0u));
  EXPECT_EQ(mefs(m.Precedent), std::make_pair(m.Autre, 0u));
  EXPECT_EQ(mefs(m.Ailleurs), std::make_pair(m.Autre, m.Autre));
  EXPECT_FALSE(base.XiRelationDivisionMEFGEP()->ArticleExiste(m.Division));
  EXPECT_FALSE(base.XiRelationMatiereMEFGEP()->ArticleExiste(m.ModuleMatiere));
}

TEST(GEPMatieres, UnCodeStatistiqueSEnleveDeSesMEF) {
  Banc b;
  TBaseXiTrv& base = b.Base();
  const uint32_t code = LigneBrute<TypeMEFStat4GEP>(*base.XiMEFStat4GEP(), {0, u"2111", false});
  const uint32_t autre = LigneBrute<TypeMEFStat4GEP>(*base.XiMEFStat4GEP(), {0, u"2112", false});
  const uint32_t mef1 = b.MEFGEP(u"1001", code);
  const uint32_t mef2 = b.MEFGEP(u"1002", code);
  const uint32_t mef3 = b.MEFGEP(u"1003", autre);
  ASSERT_NO_THROW(b.Stat4->Supprimer(code));
  EXPECT_FALSE(base.XiMEFStat4GEP()->ArticleExiste(code));
  EXPECT_EQ(Lire(*base.XiMEFGEP(), mef1).NumeroMEFStat4, 0u);
  EXPECT_EQ(Lire(*base.XiMEFGEP(), mef2).NumeroMEFStat4, 0u);
  EXPECT_EQ(Lire(*base.XiMEFGEP(), mef3).NumeroMEFStat4, autre);
  // The MEF service is this bench's own: no double is called.
  EXPECT_TRUE(b.Journal().empty());
}

TEST(GEPMatieres, UneModaliteDetacheLesModalitesDeCoursEtSupprimeSesServices) {
  Banc b;
  const ModaliteAvecReferents m(b);
  TBaseXiTrv& base = b.Base();
  ASSERT_NO_THROW(b.Modalite->Supprimer(m.Modalite));
  EXPECT_EQ(b.Journal(), m.Appels);
  EXPECT_FALSE(base.XiModaliteGEP()->ArticleExiste(m.Modalite));
  EXPECT_EQ(Lire(*base.XiModalite(), m.Cours).NumeroModaliteGEP, 0u);
  EXPECT_FALSE(base.XiServiceGEP()->ArticleExiste(m.Service));
  EXPECT_TRUE(base.XiServiceGEP()->ArticleExiste(m.ServiceAutre));
}

TEST(GEPMatieres, UnRefusAChaqueEtapeAnnuleToutLaLigneReste) {
  struct TCas {
    const char* Nom;
    std::function<std::pair<std::function<void()>, size_t>(Banc&)> Preparer;
  };
  const std::vector<TCas> cas = {
      {"matiere",
       [](Banc& b) {
         const MatiereAvecReferents m(b);
         return std::make_pair(std::function<void()>([&b, n = m.Matiere] { b.Matiere->Supprimer(n, true); }),
                               m.Appels(true).size());
       }},
      {"mef",
       [](Banc& b) {
         const MEFAvecReferents m(b);
         return std::make_pair(std::function<void()>([&b, n = m.MEF] { b.MEF->Supprimer(n); }), m.Appels.size());
       }},
      {"modalite",
       [](Banc& b) {
         const ModaliteAvecReferents m(b);
         return std::make_pair(std::function<void()>([&b, n = m.Modalite] { b.Modalite->Supprimer(n); }),
                               m.Appels.size());
       }},
  };
  for (const TCas& c : cas) {
    const size_t etapes = [&] {
      Banc b;
      return c.Preparer(b).second;
    }();
    for (size_t k = 1; k <= etapes; ++k) {
      Banc b;
      const std::function<void()> supprimer = c.Preparer(b).first;
      const std::string avant = b.Etat();
      b.Doubles.EchouerAuAppel(static_cast<int32_t>(k), [] { throw Exception(u"refusé"); });
      EXPECT_EQ(MessageDe(supprimer), u"refusé") << c.Nom << " " << k;
      EXPECT_EQ(b.Journal().size(), k) << c.Nom << " " << k;
      EXPECT_EQ(b.Etat(), avant) << c.Nom << " " << k;
    }
  }
  // The statistics code: its MEF service refuses (a MEF row then names a
  // missing code), and nothing changes.
  Banc b;
  const uint32_t code = LigneBrute<TypeMEFStat4GEP>(*b.Base().XiMEFStat4GEP(), {0, u"2111", false});
  b.MEFGEP(u"1001", code);
  b.Doubles.Simuler(DescriptionServiceMEFGEP);
  b.Doubles.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  const std::string avant = b.Etat();
  EXPECT_EQ(MessageDe([&] { b.Stat4->Supprimer(code); }), u"refusé");
  EXPECT_EQ(b.Etat(), avant);
}

// ---- missing rows

TEST(GEPMatieres, LesLignesAbsentesLevent) {
  Banc b;
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t)> Appel;
  };
  const std::vector<TCas> cas = {
      {"Matiere.ModifierMatricule", [&](uint32_t n) { b.Matiere->ModifierMatricule(n, u"X"); }},
      {"Matiere.ModifierCode", [&](uint32_t n) { b.Matiere->ModifierCode(n, u"X"); }},
      {"Matiere.ModifierLibelle", [&](uint32_t n) { b.Matiere->ModifierLibelle(n, u"X"); }},
      {"Matiere.ModifierLibelleLong", [&](uint32_t n) { b.Matiere->ModifierLibelleLong(n, u"X"); }},
      {"Matiere.ModifierETP", [&](uint32_t n) { b.Matiere->ModifierETP(n, true); }},
      {"Matiere.ModifierTraite", [&](uint32_t n) { b.Matiere->ModifierTraite(n, true); }},
      {"Matiere.ModifierEtablissementBase",
       [&](uint32_t n) { b.Matiere->ModifierEtablissementBase(n, b.Etablissement); }},
      {"Matiere.Supprimer", [&](uint32_t n) { b.Matiere->Supprimer(n, false); }},
      {"MEF.ModifierMatricule", [&](uint32_t n) { b.MEF->ModifierMatricule(n, u"X"); }},
      {"MEF.ModifierLibelle", [&](uint32_t n) { b.MEF->ModifierLibelle(n, u"X"); }},
      {"MEF.ModifierLibelleLong", [&](uint32_t n) { b.MEF->ModifierLibelleLong(n, u"X"); }},
      {"MEF.ModifierEffectif", [&](uint32_t n) { b.MEF->ModifierEffectif(n, 3); }},
      {"MEF.ModifierMEFStat4", [&](uint32_t n) { b.MEF->ModifierMEFStat4(n, 0); }},
      {"MEF.Supprimer", [&](uint32_t n) { b.MEF->Supprimer(n); }},
      {"Stat4.ModifierIndemnitePP", [&](uint32_t n) { b.Stat4->ModifierIndemnitePP(n, true); }},
      {"Stat4.Supprimer", [&](uint32_t n) { b.Stat4->Supprimer(n); }},
      {"Modalite.ModifierTraite", [&](uint32_t n) { b.Modalite->ModifierTraite(n, true); }},
      {"Modalite.ModifierCoEns", [&](uint32_t n) { b.Modalite->ModifierCoEns(n, true); }},
      {"Modalite.Supprimer", [&](uint32_t n) { b.Modalite->Supprimer(n); }},
  };
  const std::string avant = b.Etat();
  for (const TCas& c : cas) {
    EXPECT_THROW(c.Appel(0), EExceptionArticleInexistant) << c.Nom;
    EXPECT_THROW(c.Appel(777), EExceptionArticleInexistant) << c.Nom;
  }
  EXPECT_EQ(b.Etat(), avant);
  EXPECT_TRUE(b.Journal().empty());
}

// ---- one-field changes, the rows they name, creations, arrays

TEST(GEPMatieres, LesChampsChangesUnAUn) {
  Banc b;
  TBaseXiTrv& base = b.Base();
  const uint32_t m = b.MatiereGEP(u"MATHS");
  b.Matiere->ModifierMatricule(m, u"M9");
  b.Matiere->ModifierCode(m, u"MATH2");
  b.Matiere->ModifierLibelle(m, u"Maths");
  b.Matiere->ModifierLibelleLong(m, u"Mathématiques");
  b.Matiere->ModifierETP(m, true);
  b.Matiere->ModifierTraite(m, true);
  const TypeMatiereGEP matiere = Lire(*base.XiMatiereGEP(), m);
  EXPECT_EQ(matiere.Matricule, u"M9");
  EXPECT_EQ(matiere.Code, u"MATH2");
  EXPECT_EQ(matiere.Libelle, u"Maths");
  EXPECT_EQ(matiere.LibelleLong, u"Mathématiques");
  EXPECT_TRUE(matiere.ETP);
  EXPECT_TRUE(matiere.Traite);
  const uint32_t f = b.MEFGEP(u"1001");
  b.MEF->ModifierMatricule(f, u"F9");
  b.MEF->ModifierLibelle(f, u"3e");
  b.MEF->ModifierLibelleLong(f, u"Troisième");
  b.MEF->ModifierEffectif(f, 28);
  const TypeMEFGEP mef = Lire(*base.XiMEFGEP(), f);
  EXPECT_EQ(mef.Matricule, u"F9");
  EXPECT_EQ(mef.Libelle, u"3e");
  EXPECT_EQ(mef.LibelleLong, u"Troisième");
  EXPECT_EQ(mef.Effectif, 28u);
  const uint32_t s = LigneBrute<TypeMEFStat4GEP>(*base.XiMEFStat4GEP(), {0, u"2111", false});
  b.Stat4->ModifierIndemnitePP(s, true);
  EXPECT_TRUE(Lire(*base.XiMEFStat4GEP(), s).IndemnitePP);
  const uint32_t g = b.ModaliteGEP(u"AX");
  b.Modalite->ModifierTraite(g, true);
  b.Modalite->ModifierCoEns(g, true);
  EXPECT_TRUE(Lire(*base.XiModaliteGEP(), g).Traite);
  EXPECT_TRUE(Lire(*base.XiModaliteGEP(), g).CoEns);
  EXPECT_TRUE(b.Journal().empty());
}

TEST(GEPMatieres, LesLignesNommeesSontCherchees) {
  Banc b;
  TBaseXiTrv& base = b.Base();
  const uint32_t m = b.MatiereGEP(u"MATHS");
  const uint32_t f = b.MEFGEP(u"1001");
  // A secondary establishment (the bench's is the principal one).
  TypeEtablissementBase secondaire{};
  secondaire.Rang = Et_Secondaire;
  const uint32_t annexe = LigneBrute(*base.XiEtablissementBase(), secondaire);
  ASSERT_NE(annexe, 0u);
  const uint32_t code = LigneBrute<TypeMEFStat4GEP>(*base.XiMEFStat4GEP(), {0, u"2111", false});
  // The subject's establishment is looked up, 0 refused as a missing row.
  b.Matiere->ModifierEtablissementBase(m, annexe);
  EXPECT_EQ(Lire(*base.XiMatiereGEP(), m).NumeroEtablissementBase, annexe);
  for (const uint32_t absent : {0u, annexe + 50})
    EXPECT_THROW(b.Matiere->ModifierEtablissementBase(m, absent), EExceptionArticleInexistant) << absent;
  EXPECT_EQ(Lire(*base.XiMatiereGEP(), m).NumeroEtablissementBase, annexe);
  // The statistics code is left to the table: 0 is none, a missing one is
  // a broken reference.
  b.MEF->ModifierMEFStat4(f, code);
  EXPECT_EQ(Lire(*base.XiMEFGEP(), f).NumeroMEFStat4, code);
  EXPECT_THROW(b.MEF->ModifierMEFStat4(f, code + 50), EExceptionReferencementInvalide);
  EXPECT_EQ(Lire(*base.XiMEFGEP(), f).NumeroMEFStat4, code);
  b.MEF->ModifierMEFStat4(f, 0);
  EXPECT_EQ(Lire(*base.XiMEFGEP(), f).NumeroMEFStat4, 0u);
}

TEST(GEPMatieres, LesCreations) {
  Banc b;
  TBaseXiTrv& base = b.Base();
  uint32_t numero = 0;
  TypeMatiereGEP matiere{0, u"M1", u"MATHS", u"Maths", u"Mathématiques", true, false, b.Etablissement};
  b.Matiere->CreerSurModele(matiere, numero);
  ASSERT_TRUE(base.XiMatiereGEP()->ArticleExiste(numero));
  EXPECT_EQ(Lire(*base.XiMatiereGEP(), numero).LibelleLong, u"Mathématiques");
  EXPECT_EQ(matiere.Ident, Lire(*base.XiMatiereGEP(), numero).Ident);

  TypeMEFGEP mef{};
  mef.Code = u"1001";
  mef.Effectif = 30;
  b.MEF->CreerSurModele(mef, numero);
  EXPECT_EQ(Lire(*base.XiMEFGEP(), numero).Effectif, 30u);

  b.Stat4->Creer(u"2111", numero);
  EXPECT_EQ(Lire(*base.XiMEFStat4GEP(), numero).Code, u"2111");
  TypeMEFStat4GEP code{0, u"2112", true};
  b.Stat4->CreerSurModele(code, numero);
  EXPECT_TRUE(Lire(*base.XiMEFStat4GEP(), numero).IndemnitePP);

  b.Modalite->Creer(u"AX", numero);
  EXPECT_EQ(Lire(*base.XiModaliteGEP(), numero).Code, u"AX");
  EXPECT_FALSE(Lire(*base.XiModaliteGEP(), numero).Traite);
  TypeModaliteGEP modalite{0, u"BX", true, false};
  b.Modalite->CreerSurModele(modalite, numero);
  EXPECT_TRUE(Lire(*base.XiModaliteGEP(), numero).CoEns);
  // A code the table holds already is refused.
  EXPECT_THROW(b.Modalite->Creer(u"AX", numero), Exception);
  EXPECT_TRUE(b.Journal().empty());
}

TEST(GEPMatieres, LesOperationsEnTableau) {
  Banc b;
  TBaseXiTrv& base = b.Base();
  const uint32_t code = LigneBrute<TypeMEFStat4GEP>(*base.XiMEFStat4GEP(), {0, u"2111", false});
  const uint32_t f1 = b.MEFGEP(u"1001");
  const uint32_t f2 = b.MEFGEP(u"1002");
  const IPtr<IResultatOperationTableau> stat4 =
      Partiel(b.MEF->ModifierMEFStat4Tableau({f1, 888, f2}, code, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(stat4);
  EXPECT_EQ(stat4->NombreReussites(), 2);
  EXPECT_EQ(Numeros(stat4->NumerosEnErreur()), std::vector<uint32_t>{888});
  EXPECT_EQ(Lire(*base.XiMEFGEP(), f2).NumeroMEFStat4, code);
  EXPECT_FALSE(b.MEF->SupprimerTableau({f2, f1}, OOT_AnnulerSiErreur));
  EXPECT_EQ(base.XiMEFGEP()->NbArticles(), 0);

  const uint32_t g1 = b.ModaliteGEP(u"AX");
  const uint32_t g2 = b.ModaliteGEP(u"BX");
  EXPECT_THROW(b.Modalite->ModifierTraiteTableau({g1, 888, g2}, true, OOT_AnnulerSiErreur), EResultat);
  EXPECT_TRUE(Lire(*base.XiModaliteGEP(), g1).Traite);
  EXPECT_FALSE(Lire(*base.XiModaliteGEP(), g2).Traite);

  // The subjects' array passes the choice on to each deletion.
  const MatiereAvecReferents m(b);
  const uint32_t seule = b.MatiereGEP(u"HIST");
  const size_t avant = b.Journal().size();
  EXPECT_FALSE(b.Matiere->SupprimerTableau({seule, m.Matiere}, false, OOT_ContinuerSiErreur));
  const V tout = b.Journal();
  const V journal(tout.begin() + static_cast<std::ptrdiff_t>(avant), tout.end());
  ASSERT_EQ(journal.size(), 8u);
  EXPECT_EQ(journal[0], "IServiceRelationMatiereMatiereGEP.DeferencerGEPTableau([],0)");
  EXPECT_EQ(journal[4], m.Appels(false)[0]);
  EXPECT_FALSE(base.XiMatiereGEP()->ArticleExiste(seule));
  EXPECT_FALSE(base.XiMatiereGEP()->ArticleExiste(m.Matiere));
  EXPECT_TRUE(base.XiRelationMatiereMatiereGEP()->ArticleExiste(m.Lien));
}

// ---- transfer of the import's modalities to the course modalities

// The bench with the real course-modality service and the table's two
// built-in rows as the initial rows make them.
struct BancTransfert : Banc {
  BancTransfert() {
    CreerService<TServiceModalite>(B.Liste(), &B.Base(), B.NetBase());
    TXiModalite& m = Modalites();
    Vide = LignesEssai::CreerLigne<TypeModalite>(m, [](TypeModalite& M) { M.OrigineCreation = OCMod_Vide; });
    CG = LignesEssai::CreerLigne<TypeModalite>(m, [](TypeModalite& M) {
      M.OrigineCreation = OCMod_Pre_CG;
      M.Code = u"CG";
    });
    m.SetNumeroModaliteVide(Vide);
    m.SetNumeroModaliteCG(CG);
  }
  TXiModalite& Modalites() const { return *Base().XiModalite(); }
  std::string EtatModalites() const { return TBaseServicesEssai::Etat({&Modalites(), Base().XiModaliteGEP()}); }
  uint32_t Vide = 0;
  uint32_t CG = 0;
};

TEST(GEPMatieres, TransfertCGVersLaModaliteDuCoursGeneralLesAutresCreeesUneFois) {
  BancTransfert b;
  TXiModalite& modalites = b.Modalites();
  const uint32_t gCG = b.ModaliteGEP(u"CG");
  const uint32_t gAX = b.ModaliteGEP(u"AX");
  const uint32_t gBX = b.ModaliteGEP(u"BX");
  const uint32_t bx = LignesEssai::CreerLigne<TypeModalite>(modalites, [](TypeModalite& M) { M.Code = u"BX"; });
  const int32_t avant = modalites.NbArticles();
  b.Modalite->TransfererVersQeL();
  EXPECT_EQ(Lire(modalites, b.CG).NumeroModaliteGEP, gCG);
  EXPECT_EQ(Lire(modalites, bx).NumeroModaliteGEP, gBX);
  const uint32_t ax = modalites.NumeroModaliteDeCode(u"AX");
  ASSERT_NE(ax, 0u);
  EXPECT_EQ(Lire(modalites, ax).NumeroModaliteGEP, gAX);
  EXPECT_EQ(Lire(modalites, ax).OrigineCreation, OCMod_Utilisateur);
  EXPECT_EQ(Lire(modalites, ax).Libelle, u"");
  EXPECT_EQ(Lire(modalites, b.Vide).NumeroModaliteGEP, 0u);
  EXPECT_EQ(modalites.NbArticles(), avant + 1);
  for (const uint32_t g : {gCG, gAX, gBX}) EXPECT_TRUE(Lire(*b.Base().XiModaliteGEP(), g).Traite) << g;

  // Again: every link stays, no second modality.
  const std::string apres = b.EtatModalites();
  b.Modalite->TransfererVersQeL();
  EXPECT_EQ(b.EtatModalites(), apres);
}

TEST(GEPMatieres, TransfertLaModaliteDuCoursGeneralTrouveeOuCreee) {
  enum class Depart { Gardee, DOrigineSeulement, Absente };
  for (const Depart depart : {Depart::Gardee, Depart::DOrigineSeulement, Depart::Absente}) {
    BancTransfert b;
    TXiModalite& modalites = b.Modalites();
    if (depart != Depart::Gardee) modalites.SetNumeroModaliteCG(0);
    if (depart == Depart::Absente) {
      ASSERT_TRUE(modalites.Supprimer(b.CG));
    }
    const uint32_t gCG = b.ModaliteGEP(u"CG");
    b.Modalite->TransfererVersQeL();
    const uint32_t cg = modalites.NumeroModaliteDOrigine(OCMod_Pre_CG);
    ASSERT_NE(cg, 0u) << static_cast<int>(depart);
    if (depart != Depart::Absente) {
      EXPECT_EQ(cg, b.CG);
    }
    const TypeModalite modalite = Lire(modalites, cg);
    EXPECT_EQ(modalite.Code, u"CG");
    EXPECT_EQ(modalite.NumeroModaliteGEP, gCG) << static_cast<int>(depart);
    EXPECT_EQ(modalites.NumeroModaliteDeCode(u"CG"), cg);
    EXPECT_TRUE(Lire(*b.Base().XiModaliteGEP(), gCG).Traite);
  }
}

// With a double of the course-modality service: the calls in order.
struct BancTransfertDouble : Banc {
  BancTransfertDouble() {
    TBaseXiTrv& b = Base();
    Doubles.Simuler(DescriptionServiceModalite,
                    Effets(DescriptionServiceModalite,
                           {{u"Creer", [&b](void* const* A) {
                               ArgumentService<uint32_t>(A, 4) =
                                   LignesEssai::CreerLigne<TypeModalite>(*b.XiModalite(), [&](TypeModalite& M) {
                                     M.NumeroModaliteGEP = ArgumentService<uint32_t>(A, 0);
                                     M.OrigineCreation = ArgumentService<TypeOrigineCreationModalite>(A, 1);
                                     M.Code = ArgumentService<Chaine>(A, 2);
                                   });
                             }}}));
  }
};

TEST(GEPMatieres, TransfertSansModaliteGEPCreeLaModaliteVideEtTraiteLesCorrespondances) {
  BancTransfertDouble b;
  b.Modalite->TransfererVersQeL();
  EXPECT_EQ(b.Journal(), (V{"IServiceModalite.Creer(0,1,\"\",\"\")", "IServiceModalite.TraiterCorrespondances()"}));
  const uint32_t vide = b.Base().XiModalite()->NumeroModaliteDeCode(u"");
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(Lire(*b.Base().XiModalite(), vide).OrigineCreation, OCMod_Vide);
  // There is one now: not made again.
  b.Modalite->TransfererVersQeL();
  EXPECT_EQ(b.Journal().size(), 3u);
  EXPECT_EQ(b.Journal().back(), "IServiceModalite.TraiterCorrespondances()");
}

TEST(GEPMatieres, TransfertUneModaliteEnEchecEstJournaliseeEtLesAutresPassent) {
  BancTransfertDouble b;
  TBaseXiTrv& base = b.Base();
  LignesEssai::CreerLigne<TypeModalite>(*base.XiModalite(), [](TypeModalite& M) { M.OrigineCreation = OCMod_Vide; });
  // In code order: "AX" made, "CG" made then refused its link, "ZZ" made.
  const uint32_t gZZ = b.ModaliteGEP(u"ZZ");
  const uint32_t gCG = b.ModaliteGEP(u"CG");
  const uint32_t gAX = b.ModaliteGEP(u"AX");
  b.Doubles.EchouerAuAppel(3, [] { throw Exception(u"Lien refusé"); });
  TJournauxDomaineInscrits journaux;
  ASSERT_NO_THROW(b.Modalite->TransfererVersQeL());
  const V journal = b.Journal();
  ASSERT_EQ(journal.size(), 5u) << ::testing::PrintToString(journal);
  EXPECT_EQ(journal[0], "IServiceModalite.Creer(" + N(gAX) + ",0,\"AX\",\"\")");
  EXPECT_EQ(journal[1], "IServiceModalite.Creer(0,2,\"CG\",\"\")");
  // The row just made (its number is free again once undone).
  EXPECT_TRUE(journal[2].starts_with("IServiceModalite.ModifierModaliteGEP(")) << journal[2];
  EXPECT_TRUE(journal[2].ends_with("," + N(gCG) + ")")) << journal[2];
  EXPECT_EQ(journal[3], "IServiceModalite.Creer(" + N(gZZ) + ",0,\"ZZ\",\"\")");
  EXPECT_EQ(journal[4], "IServiceModalite.TraiterCorrespondances()");
  // The failing one is undone alone: its general-course row is gone.
  EXPECT_EQ(base.XiModalite()->NumeroModaliteDeCode(u"CG"), 0u);
  EXPECT_NE(base.XiModalite()->NumeroModaliteDeCode(u"AX"), 0u);
  EXPECT_NE(base.XiModalite()->NumeroModaliteDeCode(u"ZZ"), 0u);
  EXPECT_TRUE(Lire(*base.XiModaliteGEP(), gAX).Traite);
  EXPECT_TRUE(Lire(*base.XiModaliteGEP(), gZZ).Traite);
  EXPECT_FALSE(Lire(*base.XiModaliteGEP(), gCG).Traite);
  ASSERT_EQ(journaux.Lignes().size(), 1u);
  const std::string ligne = journaux.Lignes()[0];
  EXPECT_NE(ligne.find("CG (ident " + N(Lire(*base.XiModaliteGEP(), gCG).Ident) + ")"), std::string::npos) << ligne;
  EXPECT_NE(ligne.find("Lien refusé"), std::string::npos) << ligne;
}

TEST(GEPMatieres, TransfertUnRefusHorsDesModalitesAnnuleTout) {
  // The last call, outside the modalities' guards, rolls all back.
  BancTransfertDouble b;
  b.ModaliteGEP(u"AX");
  const std::string avant = b.Etat();
  b.Doubles.EchouerAuAppel(3, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { b.Modalite->TransfererVersQeL(); }), u"refusé");
  EXPECT_EQ(b.Journal().size(), 3u);
  EXPECT_EQ(b.Etat(), avant);
}

}  // namespace ServicesGEPMatieresTest
