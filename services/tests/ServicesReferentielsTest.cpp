// The twelve services of the reference lists on a small school base: their
// registration, creations and one-field changes, the built-in rows they
// refuse to change or delete, and the deletions' cascades, the services of
// the referring tables being recording doubles whose action applies the
// change to the rows (so that the final deletion passes): the calls in
// order, the row gone, and a refusal at any step of a cascade undoing all
// of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/ResultatsBase.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AppreciationGenerique.h"
#include "services/interfaces/ServiceTrv_DivisionGEP.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Entreprise.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_GroupeGEP.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "services/interfaces/ServiceTrv_RelationEtablissementLV1.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationProfAHE.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "services/interfaces/ServiceTrv_SousFamille.h"
#include "services/structure/ImplServiceTrv_Referentiels.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/people/TableTrv_RelationProfAHE.h"
#include "tables/structure/TableTrv_SousFamille.h"

namespace ServicesReferentielsTest {

using namespace ResultatsServicesEssai;

// ---- the doubles' actions: what the called service would do to the rows

using DoublesServicesEssai::Effets;
using DoublesServicesEssai::TEffet;

// The field of the row written through the table (inside the caller's
// transaction).
template <class T>
void Ecrire(TXiClientServeur<T>* ATable, uint32_t ANumero, uint32_t T::*AChamp, uint32_t AValeur) {
  T record;
  ATable->LireArticle(ANumero, record);
  record.*AChamp = AValeur;
  ATable->Modifier(ANumero, record);
}

// "<X>Tableau(rows, value, option): IResultat": the field of each row.
template <class T>
TEffet ChampTableau(TXiClientServeur<T>* ATable, uint32_t T::*AChamp) {
  return [=](void* const* A) {
    const uint32_t valeur = ArgumentService<uint32_t>(A, 2);
    for (const uint32_t numero : OuvertService<uint32_t>(A, 1)) Ecrire(ATable, numero, AChamp, valeur);
  };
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

// A plain row (no check, no default, a new ident when the table has
// idents) completed by ARemplir.
template <class T>
uint32_t Ligne(TXiClientServeur<T>* ATable, const std::function<void(T&)>& ARemplir) {
  T record{};
  ARemplir(record);
  if constexpr (requires { record.Ident; }) record.Ident = ATable->NouvelIdent();
  return ATable->CreerArticle(record);
}

// A plain row whose one field refers to ANumero.
template <class T>
uint32_t Referent(TXiClientServeur<T>* ATable, uint32_t T::*AChamp, uint32_t ANumero) {
  return Ligne<T>(ATable, [&](T& ARecord) { ARecord.*AChamp = ANumero; });
}

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// The row printed as the journal prints records, its ident left out (0).
template <class T>
std::string Texte(TXiClientServeur<T>* ATable, uint32_t ANumero, const TTypeInfo* AType) {
  T record;
  ATable->LireArticle(ANumero, record);
  record.Ident = 0;
  return TDoublesServices::Valeur(&record, AType);
}

// The EResultat AAppel raises carries a result of class R.
template <class R>
bool LeveResultat(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (EResultat& e) {
    return dynamic_cast<R*>(e.GetResultat().get()) != nullptr;
  }
  return false;
}

// ---- the bench: a base, the twelve services, the doubles of their callees

struct Banc {
  Banc() {
    DeclarerServicesInterfaces();
    TListeProxiesServicesInvocables* liste = B.Liste();
    TBaseXi* base = &B.Base();
    TNetBase* net = B.NetBase();
    CreerService<TServiceCivilite>(liste, base, net);
    CreerService<TServiceLienParente>(liste, base, net);
    CreerService<TServiceFamille>(liste, base, net);
    CreerService<TServiceFamilleGenerique>(liste, base, net);
    CreerService<TServiceFonctionPersonnel>(liste, base, net);
    CreerService<TServiceFonctionProf>(liste, base, net);
    CreerService<TServiceGrade>(liste, base, net);
    CreerService<TServiceAHE>(liste, base, net);
    CreerService<TServiceLV1>(liste, base, net);
    CreerService<TServiceNatureSupport>(liste, base, net);
    CreerService<TServiceCompagnieAssurance>(liste, base, net);
    CreerService<TServiceContrat>(liste, base, net);
    ServiceTrv_Civilite::ServiceCivilite(liste, Civilite);
    ServiceTrv_LienParente::ServiceLienParente(liste, LienParente);
    ServiceTrv_Famille::ServiceFamille(liste, Famille);
    ServiceTrv_FamilleGenerique::ServiceFamilleGenerique(liste, FamilleGenerique);
    ServiceTrv_FonctionPersonnel::ServiceFonctionPersonnel(liste, FonctionPersonnel);
    ServiceTrv_FonctionProf::ServiceFonctionProf(liste, FonctionProf);
    ServiceTrv_Grade::ServiceGrade(liste, Grade);
    ServiceTrv_AHE::ServiceAHE(liste, AHE);
    ServiceTrv_LV1::ServiceLV1(liste, LV1);
    ServiceTrv_NatureSupport::ServiceNatureSupport(liste, NatureSupport);
    ServiceTrv_CompagnieAssurance::ServiceCompagnieAssurance(liste, CompagnieAssurance);
    ServiceTrv_Contrat::ServiceContrat(liste, Contrat);
    SimulerAppeles();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  std::string Etat() const { return B.EtatComplet(); }
  std::vector<std::string> Journal() const { return Doubles.Journal(); }

  // The services the cascades call, each a double that applies the change.
  void SimulerAppeles() {
    TBaseXiTrv& b = Base();
    const auto simuler = [&](const TDescriptionService& D, std::vector<std::pair<Chaine, TEffet>> E) {
      Doubles.Simuler(D, Effets(D, std::move(E)));
    };
    simuler(DescriptionServiceInspecteurPedagogique,
            {{u"ModifierCiviliteTableau",
              ChampTableau(b.XiInspecteurPedagogique(), &TypeInspecteurPedagogique::NumeroCivilite)}});
    simuler(DescriptionServiceResponsable,
            {{u"ModifierCiviliteTableau", ChampTableau(b.XiResponsable(), &TypeResponsable::NumeroCivilite)}});
    simuler(DescriptionServicePersonnel,
            {{u"ModifierCiviliteTableau", ChampTableau(b.XiPersonnel(), &TypePersonnel::NumeroCivilite)}});
    simuler(DescriptionServiceProfesseur,
            {{u"ModifierCiviliteTableau", ChampTableau(b.XiProfesseur(), &TypeProfesseur::NumeroCivilite)},
             {u"ModifierFonctionProfTableau", ChampTableau(b.XiProfesseur(), &TypeProfesseur::NumeroFonctionProf)},
             {u"ModifierGradeTableau", ChampTableau(b.XiProfesseur(), &TypeProfesseur::NumeroGrade)},
             {u"ModifierNatureSupportTableau", ChampTableau(b.XiProfesseur(), &TypeProfesseur::NumeroNatureSupport)}});
    simuler(DescriptionServiceResponsableGEP,
            {{u"ModifierCiviliteTableau", ChampTableau(b.XiResponsableGEP(), &TypeResponsableGEP::NumeroCivilite)}});
    simuler(DescriptionServiceMaitreDeStage,
            {{u"ModifierCiviliteTableau", ChampTableau(b.XiMaitreDeStage(), &TypeMaitreDeStage::NumeroCivilite)}});
    simuler(DescriptionServiceEntreprise,
            {{u"ModifierCiviliteResponsable", Champ(b.XiEntreprise(), &TypeEntreprise::NumeroCiviliteResponsable)},
             {u"ModifierCompagnieAssurance", Champ(b.XiEntreprise(), &TypeEntreprise::NumeroCompagnieAssurance)}});
    simuler(DescriptionServiceRelationEleveGEPResponsableGEP,
            {{u"ModifierLienParenteTableau", ChampTableau(b.XiRelationEleveGEPResponsableGEP(),
                                                          &TypeRelationEleveGEPResponsableGEP::NumeroLienParente)}});
    simuler(DescriptionServiceRelationEleveResponsable,
            {{u"ModifierLienParenteTableau",
              ChampTableau(b.XiRelationEleveResponsable(), &TypeRelationEleveResponsable::NumeroLienParente)}});
    simuler(DescriptionServiceSousFamille, {{u"SupprimerTableau", SuppressionTableau(b.XiSousFamille())}});
    simuler(DescriptionServiceRelationFamille, {{u"SupprimerTableau", SuppressionTableau(b.XiRelationFamille())}});
    simuler(DescriptionServiceAppreciationGenerique,
            {{u"SupprimerTableau", SuppressionTableau(b.XiAppreciationGenerique())}});
    simuler(DescriptionServiceRelationProfAHE, {{u"SupprimerTableau", SuppressionTableau(b.XiRelationProfAHE())}});
    simuler(DescriptionServiceRelationEtablissementLV1,
            {{u"SupprimerTableau", SuppressionTableau(b.XiRelationEtablissementLV1())}});
    simuler(DescriptionServiceEleve,
            {{u"ModifierCompagnieAssurance", Champ(b.XiEleve(), &TypeEleve::NumeroCompagnieAssurance)}});
    simuler(DescriptionServiceGroupe,
            {{u"ModifierContratTableau", ChampTableau(b.XiGroupe(), &TypeGroupe::NumeroContrat)}});
    simuler(DescriptionServiceGroupeGEP,
            {{u"ModifierContratTableau", ChampTableau(b.XiGroupeGEP(), &TypeGroupeGEP::NumeroContrat)}});
    simuler(DescriptionServiceDivisionGEP,
            {{u"ModifierContratTableau", ChampTableau(b.XiDivisionGEP(), &TypeDivisionGEP::NumeroContrat)}});
  }

  // The built-in rows, protected as their managers protect them after a
  // read of the base.
  uint32_t CiviliteIntegree() {
    const uint32_t numero = Ligne<TypeCivilite>(Base().XiCivilite(), [](TypeCivilite& C) {
      C.OrigineCreation = OCC_Pre_Monsieur;
      C.Nom = u"Monsieur";
    });
    Base().XiCivilite()->AjouterArticleProtege(numero);
    return numero;
  }
  uint32_t FonctionPersonnelIntegree() {
    const uint32_t numero = Ligne<TypeFonctionPersonnel>(Base().XiFonctionPersonnel(), [](TypeFonctionPersonnel& F) {
      F.OrigineCreation = OCFP_CPE;
      F.Nom = u"CPE";
      F.GenreFonction = FP_VieScolaire;
    });
    Base().XiFonctionPersonnel()->ProtegerFonction(numero);
    return numero;
  }
  uint32_t FonctionProfIntegree() {
    const uint32_t numero = Ligne<TypeFonctionProf>(Base().XiFonctionProf(), [](TypeFonctionProf& F) {
      F.OrigineCreation = TypeOrigineCreationFonctionProf::OCFP_Pre_Enseignement;
      F.Libelle = u"Enseignement";
    });
    Base().XiFonctionProf()->AjouterArticleProtege(numero);
    return numero;
  }
  uint32_t GradeIntegre() {
    return Ligne<TypeGrade>(Base().XiGrade(), [](TypeGrade& G) {
      G.OrigineCreation = OCG_Pre_AGREGE;
      G.Libelle = u"AGREGE";
    });
  }
  uint32_t NatureSupportIntegree() {
    return Ligne<TypeNatureSupport>(Base().XiNatureSupport(), [](TypeNatureSupport& S) {
      S.OrigineCreation = OCNS_Pre_BMP;
      S.Libelle = u"BMP";
    });
  }
  uint32_t ContratVide() {
    const uint32_t numero = Ligne<TypeContrat>(Base().XiContrat(), [](TypeContrat&) {});
    Base().XiContrat()->SetNumeroContratVide(numero);
    return numero;
  }
  // A teacher's plain row (a grade, a function... set by the caller).
  uint32_t Professeur(uint32_t TypeProfesseur::*AChamp, uint32_t ANumero) {
    return Referent(Base().XiProfesseur(), AChamp, ANumero);
  }

  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceCivilite> Civilite;
  IPtr<IServiceLienParente> LienParente;
  IPtr<IServiceFamille> Famille;
  IPtr<IServiceFamilleGenerique> FamilleGenerique;
  IPtr<IServiceFonctionPersonnel> FonctionPersonnel;
  IPtr<IServiceFonctionProf> FonctionProf;
  IPtr<IServiceGrade> Grade;
  IPtr<IServiceAHE> AHE;
  IPtr<IServiceLV1> LV1;
  IPtr<IServiceNatureSupport> NatureSupport;
  IPtr<IServiceCompagnieAssurance> CompagnieAssurance;
  IPtr<IServiceContrat> Contrat;
};

// ---- registration

TEST(Referentiels, ChaqueServiceEnregistreSousSonGuidAvecLeMasque10) {
  Banc b;
  const std::vector<std::pair<TGUID, IInterface*>> services = {
      {IServiceCivilite::IID, b.Civilite.get()},
      {IServiceLienParente::IID, b.LienParente.get()},
      {IServiceFamille::IID, b.Famille.get()},
      {IServiceFamilleGenerique::IID, b.FamilleGenerique.get()},
      {IServiceFonctionPersonnel::IID, b.FonctionPersonnel.get()},
      {IServiceFonctionProf::IID, b.FonctionProf.get()},
      {IServiceGrade::IID, b.Grade.get()},
      {IServiceAHE::IID, b.AHE.get()},
      {IServiceLV1::IID, b.LV1.get()},
      {IServiceNatureSupport::IID, b.NatureSupport.get()},
      {IServiceCompagnieAssurance::IID, b.CompagnieAssurance.get()},
      {IServiceContrat::IID, b.Contrat.get()},
  };
  for (size_t i = 0; i < services.size(); ++i) {
    const IPtr<IProxyServiceInvocable> proxy =
        Supports<IProxyServiceInvocable>(b.B.Liste()->Proxy(services[i].first).get());
    ASSERT_TRUE(proxy) << i;
    EXPECT_EQ(proxy->GetTypesClient(), 10) << i;
    // A local caller receives the service object itself.
    EXPECT_TRUE(dynamic_cast<TServiceLocal*>(services[i].second)) << i;
  }
}

// ---- the deletions' cascades, one table over the twelve services

// What a case prepares: the row to delete, its table, the deletion, and the
// calls the cascade must make, in order.
struct TPreparation {
  TXiClientServeur_* Table;
  uint32_t Numero;
  std::function<void()> Supprimer;
  std::vector<std::string> Journal;
};

struct TCasCascade {
  const char* Nom;
  std::function<TPreparation(Banc&)> Preparer;
};

const std::vector<TCasCascade>& CasCascades() {
  static const std::vector<TCasCascade> cas = {
      {"civilite",
       [](Banc& b) {
         TBaseXiTrv& x = b.Base();
         const uint32_t c = Ligne<TypeCivilite>(x.XiCivilite(), [](TypeCivilite& C) { C.Nom = u"Docteur"; });
         const uint32_t i = Referent(x.XiInspecteurPedagogique(), &TypeInspecteurPedagogique::NumeroCivilite, c);
         const uint32_t r = Referent(x.XiResponsable(), &TypeResponsable::NumeroCivilite, c);
         const uint32_t p = Referent(x.XiPersonnel(), &TypePersonnel::NumeroCivilite, c);
         const uint32_t prof = b.Professeur(&TypeProfesseur::NumeroCivilite, c);
         const uint32_t rg = Referent(x.XiResponsableGEP(), &TypeResponsableGEP::NumeroCivilite, c);
         const uint32_t m = Referent(x.XiMaitreDeStage(), &TypeMaitreDeStage::NumeroCivilite, c);
         const uint32_t e1 = Ligne<TypeEntreprise>(x.XiEntreprise(), [&](TypeEntreprise& E) {
           E.RaisonSociale = u"Atelier";
           E.NumeroCiviliteResponsable = c;
         });
         const uint32_t e2 = Ligne<TypeEntreprise>(x.XiEntreprise(), [&](TypeEntreprise& E) {
           E.RaisonSociale = u"Garage";
           E.NumeroCiviliteResponsable = c;
         });
         return TPreparation{x.XiCivilite(),
                             c,
                             [&b, c] { b.Civilite->Supprimer(c); },
                             {"IServiceInspecteurPedagogique.ModifierCiviliteTableau([" + N(i) + "],0,0)",
                              "IServiceResponsable.ModifierCiviliteTableau([" + N(r) + "],0,0)",
                              "IServicePersonnel.ModifierCiviliteTableau([" + N(p) + "],0,0)",
                              "IServiceProfesseur.ModifierCiviliteTableau([" + N(prof) + "],0,0)",
                              "IServiceResponsableGEP.ModifierCiviliteTableau([" + N(rg) + "],0,0)",
                              "IServiceMaitreDeStage.ModifierCiviliteTableau([" + N(m) + "],0,0)",
                              "IServiceEntreprise.ModifierCiviliteResponsable(" + N(e1) + ",0)",
                              "IServiceEntreprise.ModifierCiviliteResponsable(" + N(e2) + ",0)"}};
       }},
      // Every array call is made, even empty; no company, no single call.
      {"civilite sans personne",
       [](Banc& b) {
         const uint32_t c = Ligne<TypeCivilite>(b.Base().XiCivilite(), [](TypeCivilite& C) { C.Nom = u"Maître"; });
         return TPreparation{
             b.Base().XiCivilite(),
             c,
             [&b, c] { b.Civilite->Supprimer(c); },
             {"IServiceInspecteurPedagogique.ModifierCiviliteTableau([],0,0)",
              "IServiceResponsable.ModifierCiviliteTableau([],0,0)",
              "IServicePersonnel.ModifierCiviliteTableau([],0,0)", "IServiceProfesseur.ModifierCiviliteTableau([],0,0)",
              "IServiceResponsableGEP.ModifierCiviliteTableau([],0,0)",
              "IServiceMaitreDeStage.ModifierCiviliteTableau([],0,0)"}};
       }},
      {"lien de parente",
       [](Banc& b) {
         TBaseXiTrv& x = b.Base();
         const uint32_t l =
             Ligne<TypeLienParente>(x.XiLienParente(), [](TypeLienParente& L) { L.LibelleLong = u"Tante"; });
         const uint32_t rg =
             Referent(x.XiRelationEleveGEPResponsableGEP(), &TypeRelationEleveGEPResponsableGEP::NumeroLienParente, l);
         const uint32_t re =
             Referent(x.XiRelationEleveResponsable(), &TypeRelationEleveResponsable::NumeroLienParente, l);
         return TPreparation{x.XiLienParente(),
                             l,
                             [&b, l] { b.LienParente->Supprimer(l); },
                             {"IServiceRelationEleveGEPResponsableGEP.ModifierLienParenteTableau([" + N(rg) + "],0,0)",
                              "IServiceRelationEleveResponsable.ModifierLienParenteTableau([" + N(re) + "],0,0)"}};
       }},
      {"famille",
       [](Banc& b) {
         TBaseXiTrv& x = b.Base();
         const uint32_t f = Ligne<TypeFamille>(x.XiFamille(), [](TypeFamille& F) {
           F.Nom = u"Sport";
           F.GenresFamille = {FAM_Eleve};
         });
         const uint32_t sf = Referent(x.XiSousFamille(), &TypeSousFamille::NumeroFamille, f);
         const uint32_t rf = Referent(x.XiRelationFamille(), &TypeRelationFamille::NumeroFamille, f);
         return TPreparation{x.XiFamille(),
                             f,
                             [&b, f] { b.Famille->Supprimer(f); },
                             {"IServiceSousFamille.SupprimerTableau([" + N(sf) + "],0)",
                              "IServiceRelationFamille.SupprimerTableau([" + N(rf) + "],0)"}};
       }},
      {"famille generique",
       [](Banc& b) {
         TBaseXiTrv& x = b.Base();
         const uint32_t g = Ligne<TypeFamilleGenerique>(x.XiFamilleGenerique(),
                                                        [](TypeFamilleGenerique& F) { F.Libelle = u"Travail"; });
         const uint32_t a =
             Referent(x.XiAppreciationGenerique(), &TypeAppreciationGenerique::NumeroFamilleGenerique, g);
         return TPreparation{x.XiFamilleGenerique(),
                             g,
                             [&b, g] { b.FamilleGenerique->Supprimer(g); },
                             {"IServiceAppreciationGenerique.SupprimerTableau([" + N(a) + "],0)"}};
       }},
      {"fonction du personnel",
       [](Banc& b) {
         const uint32_t f = Ligne<TypeFonctionPersonnel>(b.Base().XiFonctionPersonnel(),
                                                         [](TypeFonctionPersonnel& F) { F.Nom = u"Intendant"; });
         return TPreparation{b.Base().XiFonctionPersonnel(), f, [&b, f] { b.FonctionPersonnel->Supprimer(f); }, {}};
       }},
      {"fonction de professeur",
       [](Banc& b) {
         const uint32_t f =
             Ligne<TypeFonctionProf>(b.Base().XiFonctionProf(), [](TypeFonctionProf& F) { F.Libelle = u"Tuteur"; });
         const uint32_t prof = b.Professeur(&TypeProfesseur::NumeroFonctionProf, f);
         return TPreparation{b.Base().XiFonctionProf(),
                             f,
                             [&b, f] { b.FonctionProf->Supprimer(f); },
                             {"IServiceProfesseur.ModifierFonctionProfTableau([" + N(prof) + "],0,0)"}};
       }},
      {"grade",
       [](Banc& b) {
         const uint32_t g = Ligne<TypeGrade>(b.Base().XiGrade(), [](TypeGrade& G) { G.Libelle = u"Certifié"; });
         const uint32_t prof = b.Professeur(&TypeProfesseur::NumeroGrade, g);
         return TPreparation{b.Base().XiGrade(),
                             g,
                             [&b, g] { b.Grade->Supprimer(g); },
                             {"IServiceProfesseur.ModifierGradeTableau([" + N(prof) + "],0,0)"}};
       }},
      {"AHE",
       [](Banc& b) {
         const uint32_t a = Ligne<TypeAHE>(b.Base().XiAHE(), [](TypeAHE& A) { A.Code = u"H1"; });
         const uint32_t r1 = Referent(b.Base().XiRelationProfAHE(), &TypeRelationProfAHE::NumeroAHE, a);
         const uint32_t r2 = Ligne<TypeRelationProfAHE>(b.Base().XiRelationProfAHE(), [&](TypeRelationProfAHE& R) {
           R.NumeroAHE = a;
           R.NumeroProfesseur = b.B.CreerProfesseur(u"Martin");
         });
         return TPreparation{b.Base().XiAHE(),
                             a,
                             [&b, a] { b.AHE->Supprimer(a); },
                             {"IServiceRelationProfAHE.SupprimerTableau([" + N(r1) + "," + N(r2) + "],0)"}};
       }},
      {"langue",
       [](Banc& b) {
         const uint32_t l = Ligne<TypeLV1>(b.Base().XiLV1(), [](TypeLV1& L) { L.Libelle = u"Anglais"; });
         const uint32_t r =
             Referent(b.Base().XiRelationEtablissementLV1(), &TypeRelationEtablissementLV1::NumeroLV1, l);
         return TPreparation{b.Base().XiLV1(),
                             l,
                             [&b, l] { b.LV1->Supprimer(l); },
                             {"IServiceRelationEtablissementLV1.SupprimerTableau([" + N(r) + "],0)"}};
       }},
      // No relation: no call at all.
      {"langue sans relation",
       [](Banc& b) {
         const uint32_t l = Ligne<TypeLV1>(b.Base().XiLV1(), [](TypeLV1& L) { L.Libelle = u"Basque"; });
         return TPreparation{b.Base().XiLV1(), l, [&b, l] { b.LV1->Supprimer(l); }, {}};
       }},
      {"nature de support",
       [](Banc& b) {
         const uint32_t s =
             Ligne<TypeNatureSupport>(b.Base().XiNatureSupport(), [](TypeNatureSupport& S) { S.Libelle = u"Poste"; });
         const uint32_t prof = b.Professeur(&TypeProfesseur::NumeroNatureSupport, s);
         return TPreparation{b.Base().XiNatureSupport(),
                             s,
                             [&b, s] { b.NatureSupport->Supprimer(s); },
                             {"IServiceProfesseur.ModifierNatureSupportTableau([" + N(prof) + "],0,0)"}};
       }},
      {"compagnie d'assurance",
       [](Banc& b) {
         TBaseXiTrv& x = b.Base();
         const uint32_t c = Ligne<TypeCompagnieAssurance>(x.XiCompagnieAssurance(),
                                                          [](TypeCompagnieAssurance& C) { C.Nom = u"Mutuelle"; });
         const uint32_t e = Referent(x.XiEntreprise(), &TypeEntreprise::NumeroCompagnieAssurance, c);
         const uint32_t el1 = Ligne<TypeEleve>(x.XiEleve(), [&](TypeEleve& E) {
           E.Nom = u"Durand";
           E.NumeroCompagnieAssurance = c;
         });
         const uint32_t el2 = Ligne<TypeEleve>(x.XiEleve(), [&](TypeEleve& E) {
           E.Nom = u"Petit";
           E.NumeroCompagnieAssurance = c;
         });
         return TPreparation{x.XiCompagnieAssurance(),
                             c,
                             [&b, c] { b.CompagnieAssurance->Supprimer(c); },
                             {"IServiceEntreprise.ModifierCompagnieAssurance(" + N(e) + ",0)",
                              "IServiceEleve.ModifierCompagnieAssurance(" + N(el1) + ",0)",
                              "IServiceEleve.ModifierCompagnieAssurance(" + N(el2) + ",0)"}};
       }},
      // Moved to the built-in empty contract.
      {"contrat",
       [](Banc& b) {
         TBaseXiTrv& x = b.Base();
         const uint32_t vide = b.ContratVide();
         const uint32_t c = Ligne<TypeContrat>(x.XiContrat(), [](TypeContrat& C) { C.Code = u"PRI"; });
         const uint32_t g = Referent(x.XiGroupe(), &TypeGroupe::NumeroContrat, c);
         const uint32_t gg = Referent(x.XiGroupeGEP(), &TypeGroupeGEP::NumeroContrat, c);
         const uint32_t d = Referent(x.XiDivisionGEP(), &TypeDivisionGEP::NumeroContrat, c);
         return TPreparation{x.XiContrat(),
                             c,
                             [&b, c] { b.Contrat->Supprimer(c); },
                             {"IServiceGroupe.ModifierContratTableau([" + N(g) + "]," + N(vide) + ",0)",
                              "IServiceGroupeGEP.ModifierContratTableau([" + N(gg) + "]," + N(vide) + ",0)",
                              "IServiceDivisionGEP.ModifierContratTableau([" + N(d) + "]," + N(vide) + ",0)"}};
       }},
  };
  return cas;
}

TEST(Referentiels, LaSuppressionAppelleSaCascadeDansLOrdrePuisSupprimeLaLigne) {
  for (const TCasCascade& c : CasCascades()) {
    Banc b;
    const TPreparation p = c.Preparer(b);
    ASSERT_TRUE(p.Table->ArticleExiste(p.Numero)) << c.Nom;
    ASSERT_NO_THROW(p.Supprimer()) << c.Nom;
    EXPECT_EQ(b.Journal(), p.Journal) << c.Nom;
    EXPECT_FALSE(p.Table->ArticleExiste(p.Numero)) << c.Nom;
  }
}

TEST(Referentiels, UnRefusDansLaCascadeAnnuleToutLaLigneReste) {
  for (const TCasCascade& c : CasCascades()) {
    const size_t etapes = [&] {
      Banc b;
      return c.Preparer(b).Journal.size();
    }();
    for (size_t k = 1; k <= etapes; ++k) {
      Banc b;
      const TPreparation p = c.Preparer(b);
      const std::string avant = b.Etat();
      b.Doubles.EchouerAuAppel(static_cast<int32_t>(k), [] { throw Exception(u"refusé"); });
      EXPECT_EQ(MessageDe(p.Supprimer), u"refusé") << c.Nom << " " << k;
      EXPECT_EQ(b.Journal().size(), k) << c.Nom << " " << k;
      EXPECT_EQ(b.Etat(), avant) << c.Nom << " " << k;
      EXPECT_TRUE(p.Table->ArticleExiste(p.Numero)) << c.Nom << " " << k;
    }
  }
}

// ---- built-in rows

TEST(Referentiels, LesLignesIntegreesRefusentModificationEtSuppression) {
  Banc b;
  const uint32_t civilite = b.CiviliteIntegree();
  const uint32_t fonction = b.FonctionPersonnelIntegree();
  const uint32_t fonctionProf = b.FonctionProfIntegree();
  const uint32_t grade = b.GradeIntegre();
  const uint32_t nature = b.NatureSupportIntegree();
  const uint32_t vide = b.ContratVide();
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
  };
  const std::vector<TCas> cas = {
      {"civilite ModifierNom", [&] { b.Civilite->ModifierNom(civilite, u"M."); }},
      {"civilite ModifierOrigineCreation", [&] { b.Civilite->ModifierOrigineCreation(civilite, OCC_Utilisateur); }},
      {"civilite Supprimer", [&] { b.Civilite->Supprimer(civilite); }},
      {"fonction ModifierTousLesChamps",
       [&] { b.FonctionPersonnel->ModifierTousLesChamps(fonction, OCFP_Utilisateur, u"Conseiller", FP_Autre); }},
      {"fonction ModifierNom", [&] { b.FonctionPersonnel->ModifierNom(fonction, u"Conseiller"); }},
      {"fonction ModifierGenre", [&] { b.FonctionPersonnel->ModifierGenre(fonction, FP_Direction); }},
      {"fonction Supprimer", [&] { b.FonctionPersonnel->Supprimer(fonction); }},
      {"fonction de professeur ModifierLibelle", [&] { b.FonctionProf->ModifierLibelle(fonctionProf, u"Cours"); }},
      {"fonction de professeur Supprimer", [&] { b.FonctionProf->Supprimer(fonctionProf); }},
      {"grade ModifierLibelle", [&] { b.Grade->ModifierLibelle(grade, u"Agrégé"); }},
      {"grade Supprimer", [&] { b.Grade->Supprimer(grade); }},
      {"nature ModifierLibelle", [&] { b.NatureSupport->ModifierLibelle(nature, u"B.M.P."); }},
      {"nature Supprimer", [&] { b.NatureSupport->Supprimer(nature); }},
      {"contrat vide Supprimer", [&] { b.Contrat->Supprimer(vide); }},
  };
  const std::string avant = b.Etat();
  for (const TCas& c : cas) {
    EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>(c.Appel)) << c.Nom;
    EXPECT_EQ(MessageDe(c.Appel), u"Le traitement n'est pas autorisé sur un article par défaut") << c.Nom;
  }
  EXPECT_EQ(b.Etat(), avant);
  EXPECT_TRUE(b.Journal().empty());

  // The rows users made beside them change.
  const uint32_t autre = Ligne<TypeGrade>(b.Base().XiGrade(), [](TypeGrade& G) { G.Libelle = u"Certifié"; });
  b.Grade->ModifierLibelle(autre, u"Certifiée");
  TypeGrade lu;
  b.Base().XiGrade()->LireArticle(autre, lu);
  EXPECT_EQ(lu.Libelle, u"Certifiée");
}

TEST(Referentiels, UneFonctionEncoreTenueEchoueALaSuppressionFinaleSansRienChanger) {
  Banc b;
  const uint32_t fonction = Ligne<TypeFonctionPersonnel>(b.Base().XiFonctionPersonnel(),
                                                         [](TypeFonctionPersonnel& F) { F.Nom = u"Intendant"; });
  Referent(b.Base().XiPersonnel(), &TypePersonnel::NumeroFonction, fonction);
  const std::string avant = b.Etat();
  EXPECT_THROW(b.FonctionPersonnel->Supprimer(fonction), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(b.Etat(), avant);
  EXPECT_TRUE(b.Journal().empty());
  // In the array form, the element is reported failed.
  const IPtr<IResultat> resultat = b.FonctionPersonnel->SupprimerTableau({fonction}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{fonction});
  EXPECT_EQ(b.Etat(), avant);
}

// ---- creations

TEST(Referentiels, CreerSurModeleCreeLeRecordTelQuel) {
  Banc b;
  TBaseXiTrv& x = b.Base();
  uint32_t numero = 0;
  TypeCivilite civilite{0, OCC_Utilisateur, u"Docteur"};
  b.Civilite->CreerSurModele(civilite, numero);
  TypeCivilite civiliteLue;
  x.XiCivilite()->LireArticle(numero, civiliteLue);
  EXPECT_NE(civilite.Ident, 0u);
  EXPECT_EQ(civiliteLue.Ident, civilite.Ident);
  EXPECT_EQ(civiliteLue.Nom, u"Docteur");

  TypeAHE ahe{0, u"H1", u"Heure", u"Heure de décharge", TypeGenreAHE::Academie, true};
  b.AHE->CreerSurModele(ahe, numero);
  TypeAHE aheLue;
  x.XiAHE()->LireArticle(numero, aheLue);
  EXPECT_EQ(TDoublesServices::Valeur(&aheLue, &TypeInfo_TypeAHE), TDoublesServices::Valeur(&ahe, &TypeInfo_TypeAHE));

  TypeContrat contrat{0, u"PRI", u"G1", u"Privé", u"Privé sous contrat"};
  b.Contrat->CreerSurModele(contrat, numero);
  TypeContrat contratLu;
  x.XiContrat()->LireArticle(numero, contratLu);
  EXPECT_EQ(TDoublesServices::Valeur(&contratLu, &TypeInfo_TypeContrat),
            TDoublesServices::Valeur(&contrat, &TypeInfo_TypeContrat));

  // The table's refusal (a name already there) creates nothing.
  const std::string avant = b.Etat();
  TypeCivilite doublon{0, OCC_Utilisateur, u"Docteur"};
  EXPECT_THROW(b.Civilite->CreerSurModele(doublon, numero), Exception);
  EXPECT_EQ(b.Etat(), avant);
}

TEST(Referentiels, CreerRemplitLesValeursParDefautEtLesChampsDonnes) {
  Banc b;
  TBaseXiTrv& x = b.Base();
  struct TCas {
    const char* Nom;
    std::function<std::string()> Creer;
    const char* Attendu;
  };
  // Each creation answers the new row printed as the journal prints records.
  const auto lire = [](auto* ATable, uint32_t ANumero, const TTypeInfo* AType) {
    return Texte(ATable, ANumero, AType);
  };
  uint32_t n = 0;
  const std::vector<TCas> cas = {
      {"civilite",
       [&] {
         b.Civilite->Creer(u"Docteur", n);
         return lire(x.XiCivilite(), n, &TypeInfo_TypeCivilite);
       },
       "{0,0,\"Docteur\"}"},
      {"lien",
       [&] {
         b.LienParente->Creer(u"Tante", n);
         return lire(x.XiLienParente(), n, &TypeInfo_TypeLienParente);
       },
       "{0,\"Tante\",\"\",\"\"}"},
      {"famille",
       [&] {
         b.Famille->Creer(u"Sport", {FAM_Eleve, FAM_Classe}, n);
         return lire(x.XiFamille(), n, &TypeInfo_TypeFamille);
       },
       "{0,\"Sport\",[1,2]}"},
      {"famille generique",
       [&] {
         b.FamilleGenerique->Creer(TypeGenreFamilleGenerique::Avis, u"Avis", 0, n);
         return lire(x.XiFamilleGenerique(), n, &TypeInfo_TypeFamilleGenerique);
       },
       "{0,7,0,\"Avis\"}"},
      {"fonction",
       [&] {
         b.FonctionPersonnel->Creer(u"Intendant", FP_Administratif, n);
         return lire(x.XiFonctionPersonnel(), n, &TypeInfo_TypeFonctionPersonnel);
       },
       "{0,0,\"Intendant\",3}"},
      {"fonction de professeur",
       [&] {
         b.FonctionProf->Creer(TypeOrigineCreationFonctionProf::OCFP_Pre_Direction, u"Direction", n);
         return lire(x.XiFonctionProf(), n, &TypeInfo_TypeFonctionProf);
       },
       "{0,2,\"Direction\"}"},
      {"grade",
       [&] {
         b.Grade->Creer(u"Certifié", n);
         return lire(x.XiGrade(), n, &TypeInfo_TypeGrade);
       },
       "{0,0,\"Certifié\"}"},
      {"langue",
       [&] {
         b.LV1->Creer(u"Anglais", n);
         return lire(x.XiLV1(), n, &TypeInfo_TypeLV1);
       },
       "{0,\"Anglais\"}"},
      {"nature",
       [&] {
         b.NatureSupport->Creer(u"Poste", n);
         return lire(x.XiNatureSupport(), n, &TypeInfo_TypeNatureSupport);
       },
       "{0,0,\"Poste\"}"},
      {"compagnie",
       [&] {
         b.CompagnieAssurance->Creer(u"Mutuelle", n);
         return lire(x.XiCompagnieAssurance(), n, &TypeInfo_TypeCompagnieAssurance);
       },
       "{0,\"Mutuelle\"}"},
      {"contrat",
       [&] {
         b.Contrat->Creer(u"PRI", n);
         return lire(x.XiContrat(), n, &TypeInfo_TypeContrat);
       },
       "{0,\"PRI\",\"\",\"\",\"\"}"},
  };
  for (const TCas& c : cas) {
    n = 0;
    EXPECT_EQ(c.Creer(), c.Attendu) << c.Nom;
    EXPECT_NE(n, 0u) << c.Nom;
  }
}

TEST(Referentiels, UneFamilleGeneriqueDUnProfesseurInexistantEstRefusee) {
  Banc b;
  const uint32_t professeur = b.B.CreerProfesseur(u"Martin");
  const uint32_t mort = b.Base().XiProfesseur()->NbArticles() + 50;
  const std::string avant = b.Etat();
  uint32_t numero = 0;
  EXPECT_THROW(b.FamilleGenerique->Creer(TypeGenreFamilleGenerique::Conseil, u"Conseils", mort, numero),
               EExceptionArticleInexistant);
  EXPECT_EQ(b.Etat(), avant);
  // 0: shared by every teacher; a live teacher: his own.
  b.FamilleGenerique->Creer(TypeGenreFamilleGenerique::Conseil, u"Conseils", 0, numero);
  EXPECT_NE(numero, 0u);
  b.FamilleGenerique->Creer(TypeGenreFamilleGenerique::Conseil, u"Conseils", professeur, numero);
  TypeFamilleGenerique famille;
  b.Base().XiFamilleGenerique()->LireArticle(numero, famille);
  EXPECT_EQ(famille.NumeroProfesseur, professeur);
}

// ---- one-field changes

TEST(Referentiels, LesGenresDUneFamille) {
  Banc b;
  uint32_t famille = 0;
  b.Famille->Creer(u"Sport", {FAM_Eleve}, famille);
  const auto genres = [&] { return b.Base().XiFamille()->GenresDeFamille(famille); };

  // A kind already there: nothing changes; another one is added.
  b.Famille->AjouterGenre(famille, FAM_Eleve);
  EXPECT_TRUE(genres() == TypeGenresFamille({FAM_Eleve}));
  b.Famille->AjouterGenre(famille, FAM_Salle);
  EXPECT_TRUE(genres() == TypeGenresFamille({FAM_Eleve, FAM_Salle}));

  // The empty set is refused, the row unchanged.
  const std::string avant = b.Etat();
  EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] { b.Famille->ModifierGenres(famille, {}); }));
  EXPECT_EQ(MessageDe([&] { b.Famille->ModifierGenres(famille, {}); }), u"Modification impossible");
  EXPECT_EQ(b.Etat(), avant);
  b.Famille->ModifierGenres(famille, {FAM_Cours});
  EXPECT_TRUE(genres() == TypeGenresFamille({FAM_Cours}));

  b.Famille->ModifierNom(famille, u"Sports");
  TypeFamille lue;
  b.Base().XiFamille()->LireArticle(famille, lue);
  EXPECT_EQ(lue.Nom, u"Sports");
}

TEST(Referentiels, ModifierUneLangueEcritLIdentDeLaLigneDansLeRecordDeLAppelant) {
  Banc b;
  uint32_t langue = 0;
  b.LV1->Creer(u"Anglais", langue);
  TypeLV1 stockee;
  b.Base().XiLV1()->LireArticle(langue, stockee);
  TypeLV1 record{stockee.Ident + 1000, u"Allemand"};
  b.LV1->Modifier(langue, record);
  EXPECT_EQ(record.Ident, stockee.Ident);
  TypeLV1 lue;
  b.Base().XiLV1()->LireArticle(langue, lue);
  EXPECT_EQ(lue.Ident, stockee.Ident);
  EXPECT_EQ(lue.Libelle, u"Allemand");
}

TEST(Referentiels, LesChampsChangesUnAUn) {
  Banc b;
  TBaseXiTrv& x = b.Base();
  uint32_t lien = 0, ahe = 0, generique = 0, civilite = 0, fonction = 0, compagnie = 0;
  b.LienParente->Creer(u"Tante", lien);
  TypeAHE modele{0, u"H1", u"Heure", u"", TypeGenreAHE::Etablissement, false};
  b.AHE->CreerSurModele(modele, ahe);
  b.FamilleGenerique->Creer(TypeGenreFamilleGenerique::Avis, u"Avis", 0, generique);
  b.Civilite->Creer(u"Docteur", civilite);
  b.FonctionPersonnel->Creer(u"Intendant", FP_Administratif, fonction);
  b.CompagnieAssurance->Creer(u"Mutuelle", compagnie);

  b.LienParente->ModifierLibelleLong(lien, u"Tante maternelle");
  b.LienParente->ModifierLibelleCourt(lien, u"Tante");
  b.LienParente->ModifierCodeSconet(lien, u"70");
  b.AHE->ModifierCode(ahe, u"H2");
  b.AHE->ModifierLibelle(ahe, u"Heures");
  b.AHE->ModifierLibelleLong(ahe, u"Heures de décharge");
  b.AHE->ModifierGenre(ahe, TypeGenreAHE::Academie);
  b.AHE->ModifierDepuisGEP(ahe, true);
  b.FamilleGenerique->ModifierLibelle(generique, u"Avis du conseil");
  b.Civilite->ModifierNom(civilite, u"Dr");
  b.Civilite->ModifierOrigineCreation(civilite, OCC_Pre_Madame);
  b.FonctionPersonnel->ModifierTousLesChamps(fonction, OCFP_Surveillant, u"Surveillant", FP_VieScolaire);
  b.FonctionPersonnel->ModifierNom(fonction, u"Assistant d'éducation");
  b.CompagnieAssurance->ModifierNom(compagnie, u"Mutuelle scolaire");

  const auto texte = [](auto* ATable, uint32_t ANumero, const TTypeInfo* AType) {
    return Texte(ATable, ANumero, AType);
  };
  EXPECT_EQ(texte(x.XiLienParente(), lien, &TypeInfo_TypeLienParente), "{0,\"Tante maternelle\",\"Tante\",\"70\"}");
  EXPECT_EQ(texte(x.XiAHE(), ahe, &TypeInfo_TypeAHE), "{0,\"H2\",\"Heures\",\"Heures de décharge\",1,1}");
  EXPECT_EQ(texte(x.XiFamilleGenerique(), generique, &TypeInfo_TypeFamilleGenerique), "{0,7,0,\"Avis du conseil\"}");
  EXPECT_EQ(texte(x.XiCivilite(), civilite, &TypeInfo_TypeCivilite), "{0,3,\"Dr\"}");
  EXPECT_EQ(texte(x.XiFonctionPersonnel(), fonction, &TypeInfo_TypeFonctionPersonnel),
            "{0,4,\"Assistant d'éducation\",2}");
  b.FonctionPersonnel->ModifierGenre(fonction, FP_Encadrement);
  EXPECT_EQ(texte(x.XiFonctionPersonnel(), fonction, &TypeInfo_TypeFonctionPersonnel),
            "{0,4,\"Assistant d'éducation\",4}");
  EXPECT_EQ(texte(x.XiCompagnieAssurance(), compagnie, &TypeInfo_TypeCompagnieAssurance), "{0,\"Mutuelle scolaire\"}");
}

// Every method that takes a row number, on 0 and on a number without row:
// EExceptionArticleInexistant, nothing changed, nothing called.
TEST(Referentiels, LesLignesAbsentesLevent) {
  Banc b;
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t)> Appel;
  };
  TypeLV1 langue{0, u"Anglais"};
  const std::vector<TCas> cas = {
      {"Civilite.ModifierNom", [&](uint32_t n) { b.Civilite->ModifierNom(n, u"X"); }},
      {"Civilite.ModifierOrigineCreation",
       [&](uint32_t n) { b.Civilite->ModifierOrigineCreation(n, OCC_Utilisateur); }},
      {"Civilite.Supprimer", [&](uint32_t n) { b.Civilite->Supprimer(n); }},
      {"LienParente.ModifierLibelleLong", [&](uint32_t n) { b.LienParente->ModifierLibelleLong(n, u"X"); }},
      {"LienParente.ModifierLibelleCourt", [&](uint32_t n) { b.LienParente->ModifierLibelleCourt(n, u"X"); }},
      {"LienParente.ModifierCodeSconet", [&](uint32_t n) { b.LienParente->ModifierCodeSconet(n, u"X"); }},
      {"LienParente.Supprimer", [&](uint32_t n) { b.LienParente->Supprimer(n); }},
      {"Famille.AjouterGenre", [&](uint32_t n) { b.Famille->AjouterGenre(n, FAM_Eleve); }},
      {"Famille.ModifierNom", [&](uint32_t n) { b.Famille->ModifierNom(n, u"X"); }},
      {"Famille.ModifierGenres", [&](uint32_t n) { b.Famille->ModifierGenres(n, {FAM_Eleve}); }},
      {"Famille.Supprimer", [&](uint32_t n) { b.Famille->Supprimer(n); }},
      {"FamilleGenerique.ModifierLibelle", [&](uint32_t n) { b.FamilleGenerique->ModifierLibelle(n, u"X"); }},
      {"FamilleGenerique.Supprimer", [&](uint32_t n) { b.FamilleGenerique->Supprimer(n); }},
      {"FonctionPersonnel.ModifierTousLesChamps",
       [&](uint32_t n) { b.FonctionPersonnel->ModifierTousLesChamps(n, OCFP_Utilisateur, u"X", FP_Autre); }},
      {"FonctionPersonnel.ModifierNom", [&](uint32_t n) { b.FonctionPersonnel->ModifierNom(n, u"X"); }},
      {"FonctionPersonnel.ModifierGenre", [&](uint32_t n) { b.FonctionPersonnel->ModifierGenre(n, FP_Autre); }},
      {"FonctionPersonnel.Supprimer", [&](uint32_t n) { b.FonctionPersonnel->Supprimer(n); }},
      {"FonctionProf.ModifierLibelle", [&](uint32_t n) { b.FonctionProf->ModifierLibelle(n, u"X"); }},
      {"FonctionProf.Supprimer", [&](uint32_t n) { b.FonctionProf->Supprimer(n); }},
      {"Grade.ModifierLibelle", [&](uint32_t n) { b.Grade->ModifierLibelle(n, u"X"); }},
      {"Grade.Supprimer", [&](uint32_t n) { b.Grade->Supprimer(n); }},
      {"AHE.ModifierCode", [&](uint32_t n) { b.AHE->ModifierCode(n, u"X"); }},
      {"AHE.ModifierLibelle", [&](uint32_t n) { b.AHE->ModifierLibelle(n, u"X"); }},
      {"AHE.ModifierLibelleLong", [&](uint32_t n) { b.AHE->ModifierLibelleLong(n, u"X"); }},
      {"AHE.ModifierGenre", [&](uint32_t n) { b.AHE->ModifierGenre(n, TypeGenreAHE::Academie); }},
      {"AHE.ModifierDepuisGEP", [&](uint32_t n) { b.AHE->ModifierDepuisGEP(n, true); }},
      {"AHE.Supprimer", [&](uint32_t n) { b.AHE->Supprimer(n); }},
      {"LV1.Modifier", [&](uint32_t n) { b.LV1->Modifier(n, langue); }},
      {"LV1.Supprimer", [&](uint32_t n) { b.LV1->Supprimer(n); }},
      {"NatureSupport.ModifierLibelle", [&](uint32_t n) { b.NatureSupport->ModifierLibelle(n, u"X"); }},
      {"NatureSupport.Supprimer", [&](uint32_t n) { b.NatureSupport->Supprimer(n); }},
      {"CompagnieAssurance.ModifierNom", [&](uint32_t n) { b.CompagnieAssurance->ModifierNom(n, u"X"); }},
      {"CompagnieAssurance.Supprimer", [&](uint32_t n) { b.CompagnieAssurance->Supprimer(n); }},
      {"Contrat.Supprimer", [&](uint32_t n) { b.Contrat->Supprimer(n); }},
  };
  const std::string avant = b.Etat();
  for (const TCas& c : cas) {
    EXPECT_THROW(c.Appel(0), EExceptionArticleInexistant) << c.Nom;
    EXPECT_THROW(c.Appel(777), EExceptionArticleInexistant) << c.Nom;
  }
  EXPECT_EQ(b.Etat(), avant);
  EXPECT_TRUE(b.Journal().empty());
}

// ---- array operations and their counts

TEST(Referentiels, LesSuppressionsEnTableauEtLeursComptes) {
  struct TCas {
    const char* Nom;
    std::function<uint32_t(Banc&, int)> Creer;
    std::function<IPtr<IResultat>(Banc&, TOpenArray<uint32_t>, TypeOptionOperationTableau)> Supprimer;
    TXiClientServeur_* (*Table)(Banc&);
    int32_t Reussites;  // under OOT_ContinuerSiErreurRetourSucces, for two deleted rows
  };
  const std::vector<TCas> cas = {
      // The families' array deletion counts no success.
      {"familles",
       [](Banc& b, int i) {
         uint32_t n = 0;
         b.Famille->Creer(u"F" + Chaine(1, char16_t(u'0' + i)), {FAM_Eleve}, n);
         return n;
       },
       [](Banc& b, TOpenArray<uint32_t> T, TypeOptionOperationTableau O) { return b.Famille->SupprimerTableau(T, O); },
       [](Banc& b) -> TXiClientServeur_* { return b.Base().XiFamille(); }, 0},
      {"fonctions du personnel",
       [](Banc& b, int i) {
         uint32_t n = 0;
         b.FonctionPersonnel->Creer(u"F" + Chaine(1, char16_t(u'0' + i)), FP_Autre, n);
         return n;
       },
       [](Banc& b, TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return b.FonctionPersonnel->SupprimerTableau(T, O);
       },
       [](Banc& b) -> TXiClientServeur_* { return b.Base().XiFonctionPersonnel(); }, 2},
      {"compagnies d'assurance",
       [](Banc& b, int i) {
         uint32_t n = 0;
         b.CompagnieAssurance->Creer(u"C" + Chaine(1, char16_t(u'0' + i)), n);
         return n;
       },
       [](Banc& b, TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return b.CompagnieAssurance->SupprimerTableau(T, O);
       },
       [](Banc& b) -> TXiClientServeur_* { return b.Base().XiCompagnieAssurance(); }, 2},
  };
  for (const TCas& c : cas) {
    Banc b;
    const uint32_t mort = 900;
    // Success count: the two rows deleted, the missing one failed.
    std::vector<uint32_t> lignes = {c.Creer(b, 1), mort, c.Creer(b, 2)};
    IPtr<IResultat> resultat = c.Supprimer(b, lignes, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(Partiel(resultat)) << c.Nom;
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), c.Reussites) << c.Nom;
    EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{mort}) << c.Nom;
    EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles") << c.Nom;
    EXPECT_FALSE(c.Table(b)->ArticleExiste(lignes[0]) || c.Table(b)->ArticleExiste(lignes[2])) << c.Nom;

    // Every element done: nil, or the result of the successes alone.
    lignes = {c.Creer(b, 3), c.Creer(b, 4)};
    EXPECT_FALSE(c.Supprimer(b, {c.Creer(b, 5)}, OOT_ContinuerSiErreur)) << c.Nom;
    resultat = c.Supprimer(b, lignes, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(Partiel(resultat)) << c.Nom;
    EXPECT_FALSE(resultat->EstErreur()) << c.Nom;
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), c.Reussites) << c.Nom;

    // Cancel: the first failure raises, the earlier element stays deleted.
    lignes = {c.Creer(b, 6), mort, c.Creer(b, 7)};
    EXPECT_EQ(MessageDe([&] { c.Supprimer(b, lignes, OOT_AnnulerSiErreur); }),
              u"Erreur(s) lors de la suppression d'un tableau d'articles")
        << c.Nom;
    EXPECT_FALSE(c.Table(b)->ArticleExiste(lignes[0])) << c.Nom;
    EXPECT_TRUE(c.Table(b)->ArticleExiste(lignes[2])) << c.Nom;
  }
}

TEST(Referentiels, LesModificationsEnTableauDesAHE) {
  Banc b;
  uint32_t a1 = 0, a2 = 0;
  TypeAHE modele{0, u"H1", u"Heure", u"", TypeGenreAHE::Etablissement, false};
  b.AHE->CreerSurModele(modele, a1);
  modele.Code = u"H2";
  b.AHE->CreerSurModele(modele, a2);
  const uint32_t mort = 900;
  const auto lire = [&](uint32_t ANumero) {
    TypeAHE ahe;
    b.Base().XiAHE()->LireArticle(ANumero, ahe);
    return ahe;
  };

  IPtr<IResultat> resultat =
      b.AHE->ModifierGenreTableau({a1, mort, a2}, TypeGenreAHE::Academie, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{mort});
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
  EXPECT_TRUE(lire(a1).Genre == TypeGenreAHE::Academie && lire(a2).Genre == TypeGenreAHE::Academie);

  EXPECT_FALSE(b.AHE->ModifierDepuisGEPTableau({a1, a2}, true, OOT_AnnulerSiErreur));
  EXPECT_TRUE(lire(a1).DepuisGEP && lire(a2).DepuisGEP);
  EXPECT_THROW(b.AHE->ModifierDepuisGEPTableau({a1, mort, a2}, false, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(lire(a1).DepuisGEP);
  EXPECT_TRUE(lire(a2).DepuisGEP);
}

}  // namespace ServicesReferentielsTest
