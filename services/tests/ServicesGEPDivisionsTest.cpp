// The services of the administrative import's divisions, groups, constants
// and disciplines on a small school base: their registration, creations and
// one-field changes with the lookups of the rows they name, and the
// deletions' cascades, the services of the referring tables being recording
// doubles whose action applies the change to the rows (so that the final
// deletion passes): the calls in order, the parts of a division before the
// division, the rows gone, and a refusal at any step undoing all of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_GEPDivisions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "services/interfaces/ServiceTrv_RelationDivisionMEFGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeDivisionGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeEleveGEP.h"
#include "services/interfaces/ServiceTrv_ServiceGEP.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/administrative-import/TableTrv_ConstanteGEP.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/administrative-import/TableTrv_RelationDivisionMEFGEP.h"
#include "tables/administrative-import/TableTrv_RelationGroupeDivisionGEP.h"
#include "tables/administrative-import/TableTrv_RelationGroupeEleveGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"

namespace ServicesGEPDivisionsTest {

using namespace ResultatsServicesEssai;
using LignesEssai::Lire;

// ---- the doubles' actions: what the called service would do to the rows

using DoublesServicesEssai::Effets;
using DoublesServicesEssai::TEffet;

template <class T, class TValeur>
void Ecrire(TXiClientServeur<T>* ATable, uint32_t ANumero, TValeur T::*AChamp, const TValeur& AValeur) {
  T record;
  ATable->LireArticle(ANumero, record);
  record.*AChamp = AValeur;
  ASSERT_TRUE(ATable->Modifier(ANumero, record));
}

// "<X>(row, value)": the field of the row.
template <class T>
TEffet Champ(TXiClientServeur<T>* ATable, uint32_t T::*AChamp) {
  return
      [=](void* const* A) { Ecrire(ATable, ArgumentService<uint32_t>(A, 0), AChamp, ArgumentService<uint32_t>(A, 1)); };
}

// "SupprimerTableau(rows, option): IResultat": the rows deleted.
TEffet SuppressionTableau(TXiClientServeur_* ATable) {
  return [=](void* const* A) {
    for (const uint32_t numero : OuvertService<uint32_t>(A, 1)) ATable->Supprimer(numero);
  };
}

// A plain row (no default, no check, a new ident).
template <class T>
uint32_t Ligne(TXiClientServeur<T>* ATable, const std::function<void(T&)>& ARemplir) {
  T record{};
  ARemplir(record);
  record.Ident = ATable->NouvelIdent();
  const uint32_t numero = ATable->CreerArticle(record);
  EXPECT_NE(numero, 0u) << VersUtf8(ATable->ClassType()->Nom);
  return numero;
}

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// ---- the bench: a base, the four services, the doubles of their callees

struct Banc {
  Banc() {
    DeclarerServicesInterfaces();
    TListeProxiesServicesInvocables* liste = B.Liste();
    TBaseXi* base = &B.Base();
    TNetBase* net = B.NetBase();
    CreerService<TServiceConstanteGEP>(liste, base, net);
    CreerService<TServiceDisciplineGEP>(liste, base, net);
    CreerService<TServiceDivisionGEP>(liste, base, net);
    CreerService<TServiceGroupeGEP>(liste, base, net);
    ServiceTrv_ConstanteGEP::ServiceConstanteGEP(liste, Constante);
    ServiceTrv_DisciplineGEP::ServiceDisciplineGEP(liste, Discipline);
    ServiceTrv_DivisionGEP::ServiceDivisionGEP(liste, Division);
    ServiceTrv_GroupeGEP::ServiceGroupeGEP(liste, Groupe);
    SimulerAppeles();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  std::string Etat() const { return B.EtatComplet(); }
  std::vector<std::string> Journal() const { return Doubles.Journal(); }

  void SimulerAppeles() {
    TBaseXiTrv& b = Base();
    const auto simuler = [&](const TDescriptionService& D, std::vector<std::pair<Chaine, TEffet>> E) {
      Doubles.Simuler(D, Effets(D, std::move(E)));
    };
    simuler(DescriptionServiceEleve, {{u"ModifierNomDivisionGEPTableau", [&b](void* const* A) {
                                         const Chaine nom = ArgumentService<Chaine>(A, 2);
                                         for (const uint32_t eleve : OuvertService<uint32_t>(A, 1))
                                           Ecrire(b.XiEleve(), eleve, &TypeEleve::NomDivisionGEP, nom);
                                       }}});
    simuler(DescriptionServiceEleveGEPDirect,
            {{u"ModifierSurModele", [&b](void* const* A) {
                TypeEleveGEP record = ArgumentService<TypeEleveGEP>(A, 1);
                ASSERT_TRUE(b.XiEleveGEP()->Modifier(ArgumentService<uint32_t>(A, 0), record));
              }}});
    simuler(DescriptionServiceClasse, {{u"ModifierDivisionGEP", Champ(b.XiClasse(), &TypeClasse::NumeroDivisionGEP)}});
    simuler(DescriptionServicePartieDeClasse,
            {{u"ModifierDivisionGEP", Champ(b.XiPartieDeClasse(), &TypePartieDeClasse::NumeroDivisionGEP)}});
    simuler(DescriptionServiceGroupe, {{u"ModifierGroupeGEP", Champ(b.XiGroupe(), &TypeGroupe::NumeroGroupeGEP)}});
    simuler(DescriptionServiceRelationDivisionMEFGEP,
            {{u"SupprimerTableau", SuppressionTableau(b.XiRelationDivisionMEFGEP())}});
    simuler(DescriptionServiceRelationGroupeDivisionGEP,
            {{u"SupprimerTableau", SuppressionTableau(b.XiRelationGroupeDivisionGEP())}});
    simuler(DescriptionServiceRelationGroupeEleveGEP,
            {{u"SupprimerTableau", SuppressionTableau(b.XiRelationGroupeEleveGEP())}});
    simuler(DescriptionServiceServiceGEP, {{u"SupprimerTableau", SuppressionTableau(b.XiServiceGEP())}});
  }

  // ---- rows
  uint32_t DivisionGEP(const char16_t* ANom, bool APartie) {
    return Ligne<TypeDivisionGEP>(Base().XiDivisionGEP(), [&](TypeDivisionGEP& D) {
      D.Nom = ANom;
      D.Partie = APartie;
    });
  }
  uint32_t GroupeGEP(const char16_t* ANom) {
    return Ligne<TypeGroupeGEP>(Base().XiGroupeGEP(), [&](TypeGroupeGEP& G) { G.Nom = ANom; });
  }
  uint32_t RelationGroupeDivision(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision) {
    return Ligne<TypeRelationGroupeDivisionGEP>(Base().XiRelationGroupeDivisionGEP(),
                                                [&](TypeRelationGroupeDivisionGEP& R) {
                                                  R.GenreRelationRessourceGEP = AGenre;
                                                  R.NumeroGroupe = AGroupe;
                                                  R.NumeroDivision = ADivision;
                                                });
  }
  uint32_t Classe(const char16_t* ANom, uint32_t ADivision) {
    return Ligne<TypeClasse>(Base().XiClasse(), [&](TypeClasse& C) {
      C.Nom = ANom;
      C.NumeroDivisionGEP = ADivision;
    });
  }
  uint32_t PartieDeClasse(const char16_t* ANom, uint32_t ADivision) {
    return Ligne<TypePartieDeClasse>(Base().XiPartieDeClasse(), [&](TypePartieDeClasse& P) {
      P.Nom = ANom;
      P.NumeroDivisionGEP = ADivision;
    });
  }
  uint32_t Eleve(const char16_t* ANom, const char16_t* ANomDivisionGEP) {
    return Ligne<TypeEleve>(Base().XiEleve(), [&](TypeEleve& E) {
      E.Nom = ANom;
      E.NomDivisionGEP = ANomDivisionGEP;
    });
  }
  uint32_t EleveGEP(const char16_t* ANom, uint32_t ADivision) {
    return Ligne<TypeEleveGEP>(Base().XiEleveGEP(), [&](TypeEleveGEP& E) {
      E.Nom = ANom;
      E.NumeroDivision = ADivision;
    });
  }
  uint32_t ServiceGEP(TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe) {
    // The import's key of a service, unique in an establishment.
    const Chaine matricule = u"S" + Chaine(1, static_cast<char16_t>(u'0' + Base().XiServiceGEP()->NbArticles()));
    return Ligne<TypeServiceGEP>(Base().XiServiceGEP(), [&](TypeServiceGEP& S) {
      S.Matricule = matricule;
      S.GenreGroupe = AGenre;
      S.NumeroGroupe = AGroupe;
    });
  }
  // "IServiceEleveGEPDirect.ModifierSurModele(n,{...})" of the GEP pupil
  // as it stands, its division cleared.
  std::string AppelEleveGEPSansDivision(uint32_t AEleveGEP) {
    TypeEleveGEP record = Lire(*Base().XiEleveGEP(), AEleveGEP);
    record.NumeroDivision = 0;
    return "IServiceEleveGEPDirect.ModifierSurModele(" + N(AEleveGEP) + "," +
           TDoublesServices::Valeur(&record, &TypeInfo_TypeEleveGEP) + ")";
  }

  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceConstanteGEP> Constante;
  IPtr<IServiceDisciplineGEP> Discipline;
  IPtr<IServiceDivisionGEP> Division;
  IPtr<IServiceGroupeGEP> Groupe;
};

// A whole division "3A" with two parts, and everything that points to them:
// the numbers, and the calls each one's cascade makes.
struct DivisionAvecParties {
  explicit DivisionAvecParties(Banc& b) {
    Entiere = b.DivisionGEP(u"3A", false);
    Partie1 = b.DivisionGEP(u"3A g1", true);
    Partie2 = b.DivisionGEP(u"3A g2", true);
    Autre = b.DivisionGEP(u"4B", false);
    LienPartie1 = b.RelationGroupeDivision(tgr_ClassePartie, Entiere, Partie1);
    LienPartie2 = b.RelationGroupeDivision(tgr_ClassePartie, Entiere, Partie2);
    const uint32_t groupe = b.GroupeGEP(u"LATIN");
    Composante = b.RelationGroupeDivision(tgr_GroupeComposante, groupe, Entiere);
    ClasseEntiere = b.Classe(u"3A", Entiere);
    ClassePartie2 = b.Classe(u"3A bis", Partie2);
    ClasseAutre = b.Classe(u"4B", Autre);
    PartieDeClasse1 = b.PartieDeClasse(u"g1", Partie1);
    PartieDeClasse2 = b.PartieDeClasse(u"g2", Partie2);
    EleveEntiere = b.Eleve(u"Durand", u"3A");
    ElevePartie1 = b.Eleve(u"Martin", u"3A g1");
    EleveAutre = b.Eleve(u"Petit", u"4B");
    EleveGEPEntiere = b.EleveGEP(u"Durand", Entiere);
    EleveGEPPartie1 = b.EleveGEP(u"Martin", Partie1);
    EleveGEPAutre = b.EleveGEP(u"Petit", Autre);
    Module = Ligne<TypeRelationDivisionMEFGEP>(b.Base().XiRelationDivisionMEFGEP(), [&](TypeRelationDivisionMEFGEP& R) {
      R.NumeroDivision = Entiere;
      R.NumeroMEF = 1;
    });
    ServiceDeDivision = b.ServiceGEP(EstUneDivisionGEP, Entiere);
    // The same number as a group: a service of another table's row.
    ServiceDeGroupe = b.ServiceGEP(EstUnGroupeGEP, groupe);

    AppelsEntiereAvantParties = {
        "IServiceEleve.ModifierNomDivisionGEPTableau([" + N(EleveEntiere) + "],\"\",0)",
        b.AppelEleveGEPSansDivision(EleveGEPEntiere),
        "IServiceClasse.ModifierDivisionGEP(" + N(ClasseEntiere) + ",0)",
        "IServiceRelationDivisionMEFGEP.SupprimerTableau([" + N(Module) + "],0)",
    };
    AppelsEntiereApresParties = {
        "IServiceRelationGroupeDivisionGEP.SupprimerTableau([" + N(Composante) + "],0)",
        "IServiceServiceGEP.SupprimerTableau([" + N(ServiceDeDivision) + "],0)",
    };
    AppelsPartie1 = {
        "IServiceEleve.ModifierNomDivisionGEPTableau([" + N(ElevePartie1) + "],\"\",0)",
        b.AppelEleveGEPSansDivision(EleveGEPPartie1),
        "IServicePartieDeClasse.ModifierDivisionGEP(" + N(PartieDeClasse1) + ",0)",
        "IServiceRelationDivisionMEFGEP.SupprimerTableau([],0)",
        "IServiceRelationGroupeDivisionGEP.SupprimerTableau([" + N(LienPartie1) + "],0)",
        "IServiceServiceGEP.SupprimerTableau([],0)",
    };
    AppelsPartie2 = {
        "IServiceEleve.ModifierNomDivisionGEPTableau([],\"\",0)",
        "IServiceClasse.ModifierDivisionGEP(" + N(ClassePartie2) + ",0)",
        "IServicePartieDeClasse.ModifierDivisionGEP(" + N(PartieDeClasse2) + ",0)",
        "IServiceRelationDivisionMEFGEP.SupprimerTableau([],0)",
        "IServiceRelationGroupeDivisionGEP.SupprimerTableau([" + N(LienPartie2) + "],0)",
        "IServiceServiceGEP.SupprimerTableau([],0)",
    };
  }

  // The whole division's deletion: its own steps, its parts from the last
  // in (part flag, name) order, then its relations and services.
  std::vector<std::string> AppelsEntiere() const {
    std::vector<std::string> appels = AppelsEntiereAvantParties;
    appels.insert(appels.end(), AppelsPartie2.begin(), AppelsPartie2.end());
    appels.insert(appels.end(), AppelsPartie1.begin(), AppelsPartie1.end());
    appels.insert(appels.end(), AppelsEntiereApresParties.begin(), AppelsEntiereApresParties.end());
    return appels;
  }

  uint32_t Entiere, Partie1, Partie2, Autre, LienPartie1, LienPartie2, Composante;
  uint32_t ClasseEntiere, ClassePartie2, ClasseAutre, PartieDeClasse1, PartieDeClasse2;
  uint32_t EleveEntiere, ElevePartie1, EleveAutre, EleveGEPEntiere, EleveGEPPartie1, EleveGEPAutre;
  uint32_t Module, ServiceDeDivision, ServiceDeGroupe;
  std::vector<std::string> AppelsEntiereAvantParties, AppelsEntiereApresParties, AppelsPartie1, AppelsPartie2;
};

// ---- registration

TEST(GEPDivisions, ChaqueServiceEnregistreSousSonGuidAvecLeMasque10) {
  Banc b;
  const std::vector<std::pair<TGUID, IInterface*>> services = {
      {IServiceConstanteGEP::IID, b.Constante.get()},
      {IServiceDisciplineGEP::IID, b.Discipline.get()},
      {IServiceDivisionGEP::IID, b.Division.get()},
      {IServiceGroupeGEP::IID, b.Groupe.get()},
  };
  for (size_t i = 0; i < services.size(); ++i) {
    const IPtr<IProxyServiceInvocable> proxy =
        Supports<IProxyServiceInvocable>(b.B.Liste()->Proxy(services[i].first).get());
    ASSERT_TRUE(proxy) << i;
    EXPECT_EQ(proxy->GetTypesClient(), 10) << i;
    EXPECT_TRUE(dynamic_cast<TServiceLocal*>(services[i].second)) << i;
  }
}

// ---- division deletion

TEST(GEPDivisions, UneDivisionEntiereSupprimeSesPartiesPuisSesRelationsPuisElleMeme) {
  Banc b;
  const DivisionAvecParties d(b);
  TBaseXiTrv& base = b.Base();
  ASSERT_NO_THROW(b.Division->Supprimer(d.Entiere));
  EXPECT_EQ(b.Journal(), d.AppelsEntiere());
  for (const uint32_t division : {d.Entiere, d.Partie1, d.Partie2})
    EXPECT_FALSE(base.XiDivisionGEP()->ArticleExiste(division)) << division;
  EXPECT_TRUE(base.XiDivisionGEP()->ArticleExiste(d.Autre));
  // Whatever named one of the three ends with none.
  for (const uint32_t classe : {d.ClasseEntiere, d.ClassePartie2})
    EXPECT_EQ(Lire(*base.XiClasse(), classe).NumeroDivisionGEP, 0u) << classe;
  for (const uint32_t partie : {d.PartieDeClasse1, d.PartieDeClasse2})
    EXPECT_EQ(Lire(*base.XiPartieDeClasse(), partie).NumeroDivisionGEP, 0u) << partie;
  EXPECT_EQ(Lire(*base.XiClasse(), d.ClasseAutre).NumeroDivisionGEP, d.Autre);
  EXPECT_EQ(Lire(*base.XiEleve(), d.EleveEntiere).NomDivisionGEP, u"");
  EXPECT_EQ(Lire(*base.XiEleve(), d.ElevePartie1).NomDivisionGEP, u"");
  EXPECT_EQ(Lire(*base.XiEleve(), d.EleveAutre).NomDivisionGEP, u"4B");
  EXPECT_EQ(Lire(*base.XiEleveGEP(), d.EleveGEPEntiere).NumeroDivision, 0u);
  EXPECT_EQ(Lire(*base.XiEleveGEP(), d.EleveGEPPartie1).NumeroDivision, 0u);
  EXPECT_EQ(Lire(*base.XiEleveGEP(), d.EleveGEPAutre).NumeroDivision, d.Autre);
  EXPECT_EQ(base.XiRelationGroupeDivisionGEP()->NbArticles(), 0);
  EXPECT_TRUE(base.XiServiceGEP()->ArticleExiste(d.ServiceDeGroupe));
  EXPECT_FALSE(base.XiServiceGEP()->ArticleExiste(d.ServiceDeDivision));
}

TEST(GEPDivisions, UnePartieSeSupprimeSeuleSansAutreDivision) {
  Banc b;
  const DivisionAvecParties d(b);
  TBaseXiTrv& base = b.Base();
  ASSERT_NO_THROW(b.Division->Supprimer(d.Partie1));
  EXPECT_EQ(b.Journal(), d.AppelsPartie1);
  EXPECT_FALSE(base.XiDivisionGEP()->ArticleExiste(d.Partie1));
  for (const uint32_t division : {d.Entiere, d.Partie2, d.Autre})
    EXPECT_TRUE(base.XiDivisionGEP()->ArticleExiste(division)) << division;
  EXPECT_TRUE(base.XiRelationGroupeDivisionGEP()->ArticleExiste(d.LienPartie2));
  EXPECT_TRUE(base.XiRelationGroupeDivisionGEP()->ArticleExiste(d.Composante));
}

TEST(GEPDivisions, UnTableauSupprimeLesPartiesAvantLeurDivisionQuelQueSoitLOrdre) {
  for (const bool partieDAbord : {true, false}) {
    Banc b;
    const DivisionAvecParties d(b);
    const std::vector<uint32_t> tableau =
        partieDAbord ? std::vector<uint32_t>{d.Partie1, d.Entiere} : std::vector<uint32_t>{d.Entiere, d.Partie1};
    IPtr<IResultat> resultat;
    ASSERT_NO_THROW(resultat = b.Division->SupprimerTableau(tableau, OOT_AnnulerSiErreur)) << partieDAbord;
    EXPECT_FALSE(resultat);
    // The listed part first, then the division, whose cascade finds the
    // other part only.
    std::vector<std::string> attendu = d.AppelsPartie1;
    attendu.insert(attendu.end(), d.AppelsEntiereAvantParties.begin(), d.AppelsEntiereAvantParties.end());
    attendu.insert(attendu.end(), d.AppelsPartie2.begin(), d.AppelsPartie2.end());
    attendu.insert(attendu.end(), d.AppelsEntiereApresParties.begin(), d.AppelsEntiereApresParties.end());
    EXPECT_EQ(b.Journal(), attendu) << partieDAbord;
    for (const uint32_t division : {d.Entiere, d.Partie1, d.Partie2})
      EXPECT_FALSE(b.Base().XiDivisionGEP()->ArticleExiste(division)) << division;
  }
}

TEST(GEPDivisions, UnTableauEssaieDAbordLesNumerosSansDivision) {
  Banc b;
  const DivisionAvecParties d(b);
  const std::string avant = b.Etat();
  // Under OOT_AnnulerSiErreur a wrong number stops the array before any
  // deletion.
  EXPECT_THROW(b.Division->SupprimerTableau({d.Autre, 999}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(b.Etat(), avant);
  EXPECT_TRUE(b.Journal().empty());
  // Going on after errors: the wrong number listed, the division deleted.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(b.Division->SupprimerTableau({d.Autre, 999}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{999});
  EXPECT_FALSE(b.Base().XiDivisionGEP()->ArticleExiste(d.Autre));
}

TEST(GEPDivisions, LesElevesPerdentLeNomDeDivisionQuelQueSoitLEtablissement) {
  Banc b;
  // Two divisions of one name, in two base establishments: the pupils keep
  // only the name, which goes for all of them.
  const uint32_t a = Ligne<TypeDivisionGEP>(b.Base().XiDivisionGEP(), [](TypeDivisionGEP& D) {
    D.Nom = u"5C";
    D.NumeroEtablissementBase = 0;
  });
  const uint32_t annexe = Ligne<TypeEtablissementBase>(b.Base().XiEtablissementBase(), [](TypeEtablissementBase&) {});
  Ligne<TypeDivisionGEP>(b.Base().XiDivisionGEP(), [&](TypeDivisionGEP& D) {
    D.Nom = u"5C";
    D.NumeroEtablissementBase = annexe;
  });
  const uint32_t e1 = b.Eleve(u"Durand", u"5C");
  const uint32_t e2 = b.Eleve(u"Martin", u"5C");
  b.Division->Supprimer(a);
  ASSERT_FALSE(b.Journal().empty());
  EXPECT_EQ(b.Journal()[0], "IServiceEleve.ModifierNomDivisionGEPTableau([" + N(e1) + "," + N(e2) + "],\"\",0)");
  EXPECT_EQ(Lire(*b.Base().XiEleve(), e2).NomDivisionGEP, u"");
}

// ---- group deletion

struct GroupeAvecReferents {
  explicit GroupeAvecReferents(Banc& b) {
    Groupe = b.GroupeGEP(u"LATIN");
    const uint32_t division = b.DivisionGEP(u"3A", false);
    Ecole1 = Ligne<TypeGroupe>(b.Base().XiGroupe(), [&](TypeGroupe& G) {
      G.NomQEL = u"Latin 1";
      G.NomVIRAMEL = u"LAT1";
      G.NumeroGroupeGEP = Groupe;
    });
    Ecole2 = Ligne<TypeGroupe>(b.Base().XiGroupe(), [&](TypeGroupe& G) {
      G.NomQEL = u"Latin 2";
      G.NomVIRAMEL = u"LAT2";
      G.NumeroGroupeGEP = Groupe;
    });
    Composante = b.RelationGroupeDivision(tgr_GroupeComposante, Groupe, division);
    const uint32_t eleve = b.EleveGEP(u"Durand", division);
    EleveDuGroupe =
        Ligne<TypeRelationGroupeEleveGEP>(b.Base().XiRelationGroupeEleveGEP(), [&](TypeRelationGroupeEleveGEP& R) {
          R.NumeroEleveGEP = eleve;
          R.NumeroGroupeGEP = Groupe;
        });
    ServiceDuGroupe = b.ServiceGEP(EstUnGroupeGEP, Groupe);
    ServiceDeDivision = b.ServiceGEP(EstUneDivisionGEP, division);
    Appels = {
        "IServiceGroupe.ModifierGroupeGEP(" + N(Ecole1) + ",0)",
        "IServiceGroupe.ModifierGroupeGEP(" + N(Ecole2) + ",0)",
        "IServiceRelationGroupeDivisionGEP.SupprimerTableau([" + N(Composante) + "],0)",
        "IServiceRelationGroupeEleveGEP.SupprimerTableau([" + N(EleveDuGroupe) + "],0)",
        "IServiceServiceGEP.SupprimerTableau([" + N(ServiceDuGroupe) + "],0)",
    };
  }
  uint32_t Groupe, Ecole1, Ecole2, Composante, EleveDuGroupe, ServiceDuGroupe, ServiceDeDivision;
  std::vector<std::string> Appels;
};

TEST(GEPDivisions, UnGroupeSeSupprimeEnCinqEtapes) {
  Banc b;
  const GroupeAvecReferents g(b);
  ASSERT_NO_THROW(b.Groupe->Supprimer(g.Groupe));
  EXPECT_EQ(b.Journal(), g.Appels);
  EXPECT_FALSE(b.Base().XiGroupeGEP()->ArticleExiste(g.Groupe));
  EXPECT_EQ(Lire(*b.Base().XiGroupe(), g.Ecole1).NumeroGroupeGEP, 0u);
  EXPECT_EQ(Lire(*b.Base().XiGroupe(), g.Ecole2).NumeroGroupeGEP, 0u);
  EXPECT_TRUE(b.Base().XiServiceGEP()->ArticleExiste(g.ServiceDeDivision));
}

// ---- a refusal anywhere undoes all

TEST(GEPDivisions, UnRefusAChaqueEtapeAnnuleToutLaLigneReste) {
  struct TCas {
    const char* Nom;
    std::function<std::pair<std::function<void()>, size_t>(Banc&)> Preparer;
  };
  const std::vector<TCas> cas = {
      {"groupe",
       [](Banc& b) {
         const GroupeAvecReferents g(b);
         return std::make_pair(std::function<void()>([&b, n = g.Groupe] { b.Groupe->Supprimer(n); }), g.Appels.size());
       }},
      {"partie",
       [](Banc& b) {
         const DivisionAvecParties d(b);
         return std::make_pair(std::function<void()>([&b, n = d.Partie1] { b.Division->Supprimer(n); }),
                               d.AppelsPartie1.size());
       }},
      {"division entiere",
       [](Banc& b) {
         const DivisionAvecParties d(b);
         return std::make_pair(std::function<void()>([&b, n = d.Entiere] { b.Division->Supprimer(n); }),
                               d.AppelsEntiere().size());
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
      EXPECT_THROW(supprimer(), Exception) << c.Nom << " " << k;
      EXPECT_EQ(b.Etat(), avant) << c.Nom << " " << k;
    }
  }
}

TEST(GEPDivisions, UnRefusDansLaCascadeRemonteTelQuel) {
  // Outside a part's deletion (which goes on after a failing part) the
  // callee's error reaches the caller unchanged, and the cascade stops.
  for (const size_t k : {size_t{1}, size_t{4}}) {
    Banc b;
    const DivisionAvecParties d(b);
    b.Doubles.EchouerAuAppel(static_cast<int32_t>(k), [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { b.Division->Supprimer(d.Entiere); }), u"refusé") << k;
    EXPECT_EQ(b.Journal().size(), k);
  }
  Banc b;
  const GroupeAvecReferents g(b);
  b.Doubles.EchouerAuAppel(3, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { b.Groupe->Supprimer(g.Groupe); }), u"refusé");
  EXPECT_EQ(b.Journal().size(), 3u);
}

// ---- missing rows

TEST(GEPDivisions, LesLignesAbsentesLevent) {
  Banc b;
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t)> Appel;
  };
  const std::vector<TCas> cas = {
      {"Constante.ModifierNombreSemainesAnnuelles",
       [&](uint32_t n) { b.Constante->ModifierNombreSemainesAnnuelles(n, 36); }},
      {"Constante.Supprimer", [&](uint32_t n) { b.Constante->Supprimer(n); }},
      {"Discipline.ModifierLibelle", [&](uint32_t n) { b.Discipline->ModifierLibelle(n, u"X"); }},
      {"Division.ModifierNom", [&](uint32_t n) { b.Division->ModifierNom(n, u"X"); }},
      {"Division.ModifierEffectif", [&](uint32_t n) { b.Division->ModifierEffectif(n, 3); }},
      {"Division.ModifierTraite", [&](uint32_t n) { b.Division->ModifierTraite(n, true); }},
      {"Division.ModifierANFF", [&](uint32_t n) { b.Division->ModifierANFF(n, u"X"); }},
      {"Division.ModifierProfesseurGEP", [&](uint32_t n) { b.Division->ModifierProfesseurGEP(n, 0); }},
      {"Division.ModifierContrat", [&](uint32_t n) { b.Division->ModifierContrat(n, 0); }},
      {"Division.Supprimer", [&](uint32_t n) { b.Division->Supprimer(n); }},
      {"Groupe.ModifierNom", [&](uint32_t n) { b.Groupe->ModifierNom(n, u"X"); }},
      {"Groupe.ModifierEffectif", [&](uint32_t n) { b.Groupe->ModifierEffectif(n, 3); }},
      {"Groupe.ModifierTraite", [&](uint32_t n) { b.Groupe->ModifierTraite(n, true); }},
      {"Groupe.ModifierANFF", [&](uint32_t n) { b.Groupe->ModifierANFF(n, u"X"); }},
      {"Groupe.ModifierContrat", [&](uint32_t n) { b.Groupe->ModifierContrat(n, 0); }},
      {"Groupe.Supprimer", [&](uint32_t n) { b.Groupe->Supprimer(n); }},
  };
  const std::string avant = b.Etat();
  for (const TCas& c : cas) {
    EXPECT_THROW(c.Appel(0), EExceptionArticleInexistant) << c.Nom;
    EXPECT_THROW(c.Appel(777), EExceptionArticleInexistant) << c.Nom;
  }
  EXPECT_EQ(b.Etat(), avant);
  EXPECT_TRUE(b.Journal().empty());
}

// ---- one-field changes and the rows they name

TEST(GEPDivisions, LesChampsChangesUnAUn) {
  Banc b;
  const uint32_t d = b.DivisionGEP(u"3A", false);
  const uint32_t g = b.GroupeGEP(u"LATIN");
  b.Division->ModifierNom(d, u"3B");
  b.Division->ModifierEffectif(d, 28);
  b.Division->ModifierTraite(d, true);
  b.Division->ModifierANFF(d, u"AN");
  const TypeDivisionGEP division = Lire(*b.Base().XiDivisionGEP(), d);
  EXPECT_EQ(division.Nom, u"3B");
  EXPECT_EQ(division.Effectif, 28u);
  EXPECT_TRUE(division.Traite);
  EXPECT_EQ(division.ANFF, u"AN");
  b.Groupe->ModifierNom(g, u"GREC");
  b.Groupe->ModifierEffectif(g, 12);
  b.Groupe->ModifierTraite(g, true);
  b.Groupe->ModifierANFF(g, u"GR");
  const TypeGroupeGEP groupe = Lire(*b.Base().XiGroupeGEP(), g);
  EXPECT_EQ(groupe.Nom, u"GREC");
  EXPECT_EQ(groupe.Effectif, 12u);
  EXPECT_TRUE(groupe.Traite);
  EXPECT_EQ(groupe.ANFF, u"GR");
  const uint32_t c = Ligne<TypeConstanteGEP>(b.Base().XiConstanteGEP(), [](TypeConstanteGEP&) {});
  b.Constante->ModifierNombreSemainesAnnuelles(c, 36);
  EXPECT_EQ(Lire(*b.Base().XiConstanteGEP(), c).NombreSemainesAnnuelles, 36u);
  const uint32_t di =
      Ligne<TypeDisciplineGEP>(b.Base().XiDisciplineGEP(), [](TypeDisciplineGEP& D) { D.Nom = u"L0100"; });
  b.Discipline->ModifierLibelle(di, u"Lettres");
  EXPECT_EQ(Lire(*b.Base().XiDisciplineGEP(), di).Libelle, u"Lettres");
  EXPECT_TRUE(b.Journal().empty());
}

TEST(GEPDivisions, LesLignesNommeesSontCherchees) {
  Banc b;
  const uint32_t d = b.DivisionGEP(u"3A", false);
  const uint32_t g = b.GroupeGEP(u"LATIN");
  const uint32_t prof =
      Ligne<TypeProfesseurGEP>(b.Base().XiProfesseurGEP(), [](TypeProfesseurGEP& P) { P.Nom = u"DUPONT"; });
  const uint32_t contrat = Ligne<TypeContrat>(b.Base().XiContrat(), [](TypeContrat&) {});
  const uint32_t etablissement =
      Ligne<TypeEtablissementBase>(b.Base().XiEtablissementBase(), [](TypeEtablissementBase&) {});
  // What 0 gives: the service looks it up as no row or refuses it; a table
  // whose reference may not be empty then refuses the row.
  enum class Zero { Accepte, RefuseParLaTable, Inexistant };
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t)> Appel;
    uint32_t Existant;
    Zero AvecZero;
    std::function<uint32_t()> Valeur;
  };
  const std::vector<TCas> cas = {
      {"Division.ModifierProfesseurGEP", [&](uint32_t n) { b.Division->ModifierProfesseurGEP(d, n); }, prof,
       Zero::Accepte, [&] { return Lire(*b.Base().XiDivisionGEP(), d).NumeroProfPrincipal; }},
      {"Division.ModifierEtablissementBase", [&](uint32_t n) { b.Division->ModifierEtablissementBase(d, n); },
       etablissement, Zero::Inexistant, [&] { return Lire(*b.Base().XiDivisionGEP(), d).NumeroEtablissementBase; }},
      {"Division.ModifierContrat", [&](uint32_t n) { b.Division->ModifierContrat(d, n); }, contrat,
       Zero::RefuseParLaTable, [&] { return Lire(*b.Base().XiDivisionGEP(), d).NumeroContrat; }},
      {"Groupe.ModifierEtablissementBase", [&](uint32_t n) { b.Groupe->ModifierEtablissementBase(g, n); },
       etablissement, Zero::Inexistant, [&] { return Lire(*b.Base().XiGroupeGEP(), g).NumeroEtablissementBase; }},
      {"Groupe.ModifierContrat", [&](uint32_t n) { b.Groupe->ModifierContrat(g, n); }, contrat, Zero::RefuseParLaTable,
       [&] { return Lire(*b.Base().XiGroupeGEP(), g).NumeroContrat; }},
  };
  for (const TCas& c : cas) {
    ASSERT_NO_THROW(c.Appel(c.Existant)) << c.Nom;
    EXPECT_EQ(c.Valeur(), c.Existant) << c.Nom;
    // A row that does not exist: refused, the field unchanged.
    EXPECT_THROW(c.Appel(c.Existant + 50), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(c.Valeur(), c.Existant) << c.Nom;
    switch (c.AvecZero) {
      case Zero::Accepte:
        ASSERT_NO_THROW(c.Appel(0)) << c.Nom;
        EXPECT_EQ(c.Valeur(), 0u) << c.Nom;
        break;
      case Zero::RefuseParLaTable:
        EXPECT_THROW(c.Appel(0), EExceptionReferencementInvalide) << c.Nom;
        EXPECT_EQ(c.Valeur(), c.Existant) << c.Nom;
        break;
      case Zero::Inexistant:
        EXPECT_THROW(c.Appel(0), EExceptionArticleInexistant) << c.Nom;
        EXPECT_EQ(c.Valeur(), c.Existant) << c.Nom;
        break;
    }
  }
  EXPECT_TRUE(b.Journal().empty());
}

// ---- creations

TEST(GEPDivisions, LesCreations) {
  Banc b;
  const uint32_t contrat = Ligne<TypeContrat>(b.Base().XiContrat(), [](TypeContrat&) {});
  b.Base().XiContrat()->SetNumeroContratVide(contrat);
  const uint32_t etablissement =
      Ligne<TypeEtablissementBase>(b.Base().XiEtablissementBase(), [](TypeEtablissementBase&) {});
  TypeDivisionGEP division{};
  division.NumeroContrat = contrat;
  division.NumeroEtablissementBase = etablissement;
  division.Nom = u"3A";
  division.Effectif = 25;
  uint32_t numero = 0;
  b.Division->CreerSurModele(division, numero);
  ASSERT_TRUE(b.Base().XiDivisionGEP()->ArticleExiste(numero));
  EXPECT_EQ(Lire(*b.Base().XiDivisionGEP(), numero).Effectif, 25u);
  EXPECT_EQ(division.Ident, Lire(*b.Base().XiDivisionGEP(), numero).Ident);

  b.Groupe->Creer(etablissement, u"LATIN", numero);
  TypeGroupeGEP defaut;
  b.Base().XiGroupeGEP()->InitialiserArticle(defaut);
  const TypeGroupeGEP groupe = Lire(*b.Base().XiGroupeGEP(), numero);
  EXPECT_EQ(groupe.Nom, u"LATIN");
  EXPECT_EQ(groupe.NumeroEtablissementBase, etablissement);
  EXPECT_EQ(groupe.NumeroContrat, defaut.NumeroContrat);
  TypeGroupeGEP modele = groupe;
  modele.Nom = u"GREC";
  b.Groupe->CreerSurModele(modele, numero);
  EXPECT_EQ(Lire(*b.Base().XiGroupeGEP(), numero).Nom, u"GREC");

  b.Discipline->Creer(u"L0100", numero);
  EXPECT_EQ(Lire(*b.Base().XiDisciplineGEP(), numero).Nom, u"L0100");
  TypeDisciplineGEP discipline{0, u"L0200", u"Lettres classiques"};
  b.Discipline->CreerSurModele(discipline, numero);
  EXPECT_EQ(Lire(*b.Base().XiDisciplineGEP(), numero).Libelle, u"Lettres classiques");

  TypeConstanteGEP constante{};
  constante.NombreSemainesAnnuelles = 36;
  b.Constante->CreerSurModele(constante, numero);
  EXPECT_EQ(Lire(*b.Base().XiConstanteGEP(), numero).NombreSemainesAnnuelles, 36u);
  EXPECT_TRUE(b.Journal().empty());
}

// ---- array operations

TEST(GEPDivisions, LesOperationsEnTableau) {
  Banc b;
  const uint32_t d1 = b.DivisionGEP(u"3A", false);
  const uint32_t d2 = b.DivisionGEP(u"3B", false);
  const uint32_t prof =
      Ligne<TypeProfesseurGEP>(b.Base().XiProfesseurGEP(), [](TypeProfesseurGEP& P) { P.Nom = u"DUPONT"; });
  const uint32_t contrat = Ligne<TypeContrat>(b.Base().XiContrat(), [](TypeContrat&) {});
  EXPECT_FALSE(b.Division->ModifierProfesseurGEPTableau({d1, d2}, prof, OOT_AnnulerSiErreur));
  EXPECT_EQ(Lire(*b.Base().XiDivisionGEP(), d2).NumeroProfPrincipal, prof);
  const IPtr<IResultatOperationTableau> traite =
      Partiel(b.Division->ModifierTraiteTableau({d1, 888, d2}, true, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(traite);
  EXPECT_EQ(traite->NombreReussites(), 2);
  EXPECT_EQ(Numeros(traite->NumerosEnErreur()), std::vector<uint32_t>{888});
  EXPECT_TRUE(Lire(*b.Base().XiDivisionGEP(), d2).Traite);
  EXPECT_THROW(b.Division->ModifierContratTableau({d1, 888, d2}, contrat, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Lire(*b.Base().XiDivisionGEP(), d1).NumeroContrat, contrat);
  EXPECT_NE(Lire(*b.Base().XiDivisionGEP(), d2).NumeroContrat, contrat);

  const uint32_t g1 = b.GroupeGEP(u"LATIN");
  const uint32_t g2 = b.GroupeGEP(u"GREC");
  EXPECT_FALSE(b.Groupe->ModifierContratTableau({g1, g2}, contrat, OOT_ContinuerSiErreur));
  EXPECT_EQ(Lire(*b.Base().XiGroupeGEP(), g2).NumeroContrat, contrat);
  EXPECT_FALSE(b.Groupe->SupprimerTableau({g2, g1}, OOT_AnnulerSiErreur));
  EXPECT_EQ(b.Base().XiGroupeGEP()->NbArticles(), 0);

  for (int i = 0; i < 3; ++i) Ligne<TypeConstanteGEP>(b.Base().XiConstanteGEP(), [](TypeConstanteGEP&) {});
  const IPtr<IResultatOperationTableau> toutes =
      Partiel(b.Constante->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(toutes);
  EXPECT_EQ(toutes->NombreReussites(), 3);
  EXPECT_EQ(b.Base().XiConstanteGEP()->NbArticles(), 0);
  EXPECT_FALSE(b.Constante->SupprimerToutes(OOT_AnnulerSiErreur));
}

}  // namespace ServicesGEPDivisionsTest
