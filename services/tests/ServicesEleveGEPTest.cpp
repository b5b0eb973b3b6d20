// The services of the administrative import's pupils on a small school base:
// the direct service's rows and deletion cascade, and the editor of pupils
// with their stored contact records (the contact records' own service is
// the real one; the pupils' and the relation tables' services are recording
// doubles whose action applies the change to the rows, so that the final
// deletions pass). Their registration (the editor local-only), the contact
// record that moves, stays or is refused, the division's establishment, the
// marks, the MEF reset with its partial result, and the editor's deletion in
// one transaction: a refusal at any step leaves the guardian links.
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
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_CoordonneesMemoire.h"
#include "services/administrative-import/ImplServiceTrv_EleveGEP.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_CoordonneesMemoire.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "services/interfaces/ServiceTrv_RelationGroupeEleveGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleveGEP.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/administrative-import/TableTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/administrative-import/TableTrv_RelationGroupeEleveGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereEleveGEP.h"

namespace ServicesEleveGEPTest {

using namespace LignesEssai;
using namespace ResultatsServicesEssai;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

const Chaine cAdresseReferencee = u"Modification impossible : adresse déjà référencée";

// ---- the bench: a base, the three real services, the doubles of the rest

struct Banc {
  Banc() {
    DeclarerServicesInterfaces();
    TListeProxiesServicesInvocables* liste = B.Liste();
    B.CreerLignesRequisesClasse();
    TBaseXiTrv& b = Base();
    RegimeSortie = CreerLigne<TypeRegimeSortie>(*b.XiRegimeSortie(), [](TypeRegimeSortie& R) { R.Code = u"GEP"; });
    Principal = b.XiEtablissementBase()->GetEtablissementPrincipal();
    CreerService<TServiceCoordonneesMemoire>(liste, &b, B.NetBase());
    CreerService<TServiceEleveGEPDirect>(liste, &b, B.NetBase());
    CreerService<TServiceEleveGEP>(liste, &b, B.NetBase());
    ServiceTrv_EleveGEP_Direct::ServiceEleveGEPDirect(liste, Direct);
    ServiceTrv_EleveGEP::ServiceEleveGEP(liste, Editeur);
    // The callees the base does not have yet: each applies its change.
    Doubles.Simuler(DescriptionServiceEleve, [&b](int32_t, void* const* A) {
      for (const uint32_t eleve : OuvertService<uint32_t>(A, 1))
        Changer<TypeEleve>(*b.XiEleve(), eleve,
                           [&](TypeEleve& E) { E.NumeroEleveGEP = ArgumentService<uint32_t>(A, 2); });
    });
    const auto supprimer = [](TXiClientServeur_* ATable) {
      return [ATable](int32_t, void* const* A) {
        for (const uint32_t numero : OuvertService<uint32_t>(A, 1)) ATable->Supprimer(numero);
      };
    };
    Doubles.Simuler(DescriptionServiceRelationGroupeEleveGEP, supprimer(b.XiRelationGroupeEleveGEP()));
    Doubles.Simuler(DescriptionServiceRelationMatiereEleveGEP, supprimer(b.XiRelationMatiereEleveGEP()));
    Doubles.Simuler(DescriptionServiceRelationEleveGEPResponsableGEP, supprimer(b.XiRelationEleveGEPResponsableGEP()));
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiEleveGEP& Eleves() const { return *Base().XiEleveGEP(); }
  TXiCoordonneesMemoire& Coordonnees() const { return *Base().XiCoordonneesMemoire(); }
  std::string Etat() const { return B.EtatComplet(); }
  std::vector<std::string> Journal() const { return Doubles.Journal(); }

  // ---- rows
  TypeEleveGEP Modele(const Chaine& ANom) const {
    TypeEleveGEP eleve;
    Eleves().InitialiserArticle(eleve);
    eleve.Nom = ANom;
    eleve.InfoAnneeEnCours.NumeroRegimeSortie = RegimeSortie;
    return eleve;
  }
  uint32_t Fiche(const Chaine& AAdresse) {
    return CreerLigne<TypeCoordonnees>(Coordonnees(), [&](TypeCoordonnees& C) { C.Adresse1 = AAdresse; });
  }
  // A pupil of the import with its own contact record (AAdresse) or none.
  uint32_t EleveGEP(const Chaine& ANom, const Chaine& AAdresse = Chaine()) {
    TypeEleveGEP eleve = Modele(ANom);
    if (!AAdresse.empty()) eleve.NumeroCoordonneesMemoire = Fiche(AAdresse);
    const uint32_t numero = Eleves().Creer(eleve);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // A base establishment besides the principal one.
  uint32_t AutreEtablissement() {
    const uint32_t entete = Lire(*Base().XiEtablissementBase(), Principal).NumeroEnteteParDefaut;
    const uint32_t etablissement =
        CreerLigne<TypeEtablissement>(*Base().XiEtablissement(), [](TypeEtablissement& E) { E.Nom = u"Annexe"; });
    return CreerLigne<TypeEtablissementBase>(*Base().XiEtablissementBase(), [&](TypeEtablissementBase& E) {
      E.Rang = Et_Secondaire;
      E.NumeroEnteteParDefaut = entete;
      E.NumeroEtablissement = etablissement;
    });
  }
  // A plain division row (the pupils only read it).
  uint32_t Division(const Chaine& ANom, uint32_t AEtablissementBase) {
    TypeDivisionGEP division{};
    division.Nom = ANom;
    division.NumeroEtablissementBase = AEtablissementBase;
    return LigneBrute<TypeDivisionGEP>(*Base().XiDivisionGEP(), division);
  }
  uint32_t MEFGEP(const Chaine& ACode) {
    TypeMEFGEP mef{};
    mef.Code = ACode;
    return LigneBrute<TypeMEFGEP>(*Base().XiMEFGEP(), mef);
  }
  // A link of the pupil to no guardian (the table allows it).
  uint32_t LienResponsable(uint32_t AEleveGEP) {
    TypeRelationEleveGEPResponsableGEP lien{};
    lien.NumeroEleveGEP = AEleveGEP;
    return Base().XiRelationEleveGEPResponsableGEP()->CreerArticle(lien);
  }

  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceEleveGEPDirect> Direct;
  IPtr<IServiceEleveGEP> Editeur;
  uint32_t RegimeSortie = 0;
  uint32_t Principal = 0;
};

// A pupil of the import that everything the deletions hand over points to.
struct EleveAvecReferents {
  explicit EleveAvecReferents(Banc& b) {
    TBaseXiTrv& base = b.Base();
    Eleve = b.EleveGEP(u"DURAND", u"1 rue du Port");
    Fiche = Lire(b.Eleves(), Eleve).NumeroCoordonneesMemoire;
    Ecole = b.B.CreerEleve(u"Durand", 0);
    Changer<TypeEleve>(*base.XiEleve(), Ecole, [&](TypeEleve& E) { E.NumeroEleveGEP = Eleve; });
    const uint32_t groupe = LigneBrute<TypeGroupeGEP>(*base.XiGroupeGEP(), TypeGroupeGEP{});
    Groupe = LigneBrute<TypeRelationGroupeEleveGEP>(*base.XiRelationGroupeEleveGEP(),
                                                    TypeRelationGroupeEleveGEP{0, Eleve, groupe});
    const uint32_t matiere = LigneBrute<TypeMatiereGEP>(*base.XiMatiereGEP(), TypeMatiereGEP{});
    TypeRelationMatiereEleveGEP option{};
    option.NumeroEleveGEP = Eleve;
    option.NumeroMatiereGEP = matiere;
    Matiere = LigneBrute<TypeRelationMatiereEleveGEP>(*base.XiRelationMatiereEleveGEP(), option);
    Lien = b.LienResponsable(Eleve);
    AppelsDirect = {
        "IServiceEleve.ModifierEleveGEPTableau([" + N(Ecole) + "],0,0)",
        "IServiceRelationGroupeEleveGEP.SupprimerTableau([" + N(Groupe) + "],0)",
        "IServiceRelationMatiereEleveGEP.SupprimerTableau([" + N(Matiere) + "],0)",
    };
  }
  uint32_t Eleve, Fiche, Ecole, Groupe, Matiere, Lien;
  std::vector<std::string> AppelsDirect;
};

// ---- registration

TEST(ElevesGEP, LeDirectAnnonceLEditeurLocalSeulement) {
  Banc b;
  TListeProxiesServicesInvocables& liste = *b.B.Liste();
  const IPtr<IProxyServiceInvocable> direct =
      Supports<IProxyServiceInvocable>(liste.Proxy(IServiceEleveGEPDirect::IID).get());
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->GetTypesClient(), 10);
  EXPECT_TRUE(dynamic_cast<TServiceEleveGEPDirect*>(b.Direct.get()));

  // The editor: the list hands out the service itself, under a local-only
  // proxy that no announcement holds and that refuses a remote call.
  const IPtr<IProxyServiceInvocable> editeur =
      Supports<IProxyServiceInvocable>(liste.Proxy(IServiceEleveGEP::IID).get());
  ASSERT_TRUE(editeur);
  EXPECT_TRUE(dynamic_cast<TProxyServiceLocal*>(editeur.get()));
  EXPECT_EQ(editeur->GetTypesClient(), cMasqueServiceLocal);
  EXPECT_TRUE(dynamic_cast<TServiceEleveGEP*>(b.Editeur.get()));
  for (const int32_t genre : {2, 8, 0x7FFFFFFF}) {
    bool annonceDirect = false;
    for (const IPtr<IProxyServiceInvocable>& proxy : liste.TableauProxies(genre)) {
      TGUID guid{};
      proxy->GetService(guid);
      EXPECT_NE(guid, IServiceEleveGEP::IID) << genre;
      annonceDirect = annonceDirect || guid == IServiceEleveGEPDirect::IID;
    }
    EXPECT_TRUE(annonceDirect) << genre;
  }
  const uint32_t eleve = b.EleveGEP(u"DURAND");
  const std::string avant = b.Etat();
  TypeOctetsService reponse;
  EXPECT_EQ(MessageDe([&] { editeur->Invoquer(3 + 10, nullptr, {}, reponse); }),
            u"L'invocation à distance n'est pas autorisée pour ce type de service");
  EXPECT_TRUE(reponse.empty());
  EXPECT_EQ(b.Etat(), avant);
  EXPECT_TRUE(b.Eleves().ArticleExiste(eleve));
}

// The editor finds the direct and the contact records' services on the list
// of the school base object, the guardian links' service on its own.
TEST(ElevesGEP, LesListesDeLEditeur) {
  Banc b;
  const EleveAvecReferents e(b);
  TListeProxiesServicesInvocables registre;
  auto* editeur = CreerService<TServiceEleveGEP>(&registre, &b.Base(), b.B.NetBase());
  TDoublesServices base(b.B.Liste());
  base.Simuler(DescriptionServiceEleveGEPDirect);
  base.Simuler(DescriptionServiceCoordonneesMemoire);
  TDoublesServices propre(&registre);
  propre.Simuler(DescriptionServiceRelationEleveGEPResponsableGEP);
  editeur->Supprimer(e.Eleve);
  editeur->ModifierIdPrv(e.Eleve, 7);
  EXPECT_EQ(propre.Journal(),
            std::vector<std::string>{"IServiceRelationEleveGEPResponsableGEP.SupprimerTableau([" + N(e.Lien) + "],0)"});
  ASSERT_EQ(base.Journal().size(), 3u);
  EXPECT_EQ(base.Journal()[0], "IServiceEleveGEPDirect.Supprimer(" + N(e.Eleve) + ")");
  EXPECT_EQ(base.Journal()[1], "IServiceCoordonneesMemoire.SupprimerMemoire(" + N(e.Fiche) + ")");
  EXPECT_TRUE(base.Journal()[2].starts_with("IServiceEleveGEPDirect.ModifierSurModele(" + N(e.Eleve) + ","));
  registre.Vider();
}

// ---- the direct service

TEST(ElevesGEP, DirectCreeEtRemplaceEnGardantLIdent) {
  Banc b;
  TypeEleveGEP modele = b.Modele(u"MARTIN");
  uint32_t eleve = 0;
  b.Direct->CreerSurModele(modele, eleve);
  ASSERT_TRUE(b.Eleves().ArticleExiste(eleve));
  const uint32_t ident = Lire(b.Eleves(), eleve).Ident;
  EXPECT_EQ(modele.Ident, ident);
  modele.Ident = ident + 40;
  modele.Prenom = u"Léa";
  b.Direct->ModifierSurModele(eleve, modele);
  EXPECT_EQ(Lire(b.Eleves(), eleve).Ident, ident);
  EXPECT_EQ(Lire(b.Eleves(), eleve).Prenom, u"Léa");
  const std::string avant = b.Etat();
  EXPECT_THROW(b.Direct->ModifierSurModele(eleve + 100, modele), EExceptionArticleInexistant);
  EXPECT_THROW(b.Direct->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(b.Direct->Supprimer(eleve + 100), EExceptionArticleInexistant);
  EXPECT_EQ(b.Etat(), avant);
  EXPECT_TRUE(b.Journal().empty());
}

TEST(ElevesGEP, DirectSupprimeCeQuiPointeSurLElevePuisLEleve) {
  Banc b;
  const EleveAvecReferents e(b);
  // The guardian link is not the direct service's: it would block the row.
  b.Base().XiRelationEleveGEPResponsableGEP()->Supprimer(e.Lien);
  b.Direct->Supprimer(e.Eleve);
  EXPECT_EQ(b.Journal(), e.AppelsDirect);
  EXPECT_FALSE(b.Eleves().ArticleExiste(e.Eleve));
  EXPECT_EQ(Lire(*b.Base().XiEleve(), e.Ecole).NumeroEleveGEP, 0u);
  EXPECT_EQ(b.Base().XiRelationGroupeEleveGEP()->NbArticles(), 0);
  EXPECT_EQ(b.Base().XiRelationMatiereEleveGEP()->NbArticles(), 0);
  // The direct service leaves the contact record to the editor.
  EXPECT_TRUE(b.Coordonnees().ArticleExiste(e.Fiche));

  // A pupil nothing points to: no callee is called.
  const uint32_t seul = b.EleveGEP(u"SEUL");
  b.Direct->Supprimer(seul);
  EXPECT_EQ(b.Journal().size(), e.AppelsDirect.size());
  EXPECT_FALSE(b.Eleves().ArticleExiste(seul));
}

TEST(ElevesGEP, DirectUnRefusAChaqueEtapeAnnuleTout) {
  for (size_t k = 1; k <= 3; ++k) {
    Banc b;
    const EleveAvecReferents e(b);
    b.Base().XiRelationEleveGEPResponsableGEP()->Supprimer(e.Lien);
    const std::string avant = b.Etat();
    b.Doubles.EchouerAuAppel(static_cast<int32_t>(k), [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { b.Direct->Supprimer(e.Eleve); }), u"refusé") << k;
    EXPECT_EQ(b.Journal().size(), k);
    EXPECT_EQ(b.Etat(), avant) << k;
  }
}

TEST(ElevesGEP, DirectSupprimerTableauVaAuBoutSelonLOption) {
  Banc b;
  const uint32_t a = b.EleveGEP(u"A");
  const uint32_t c = b.EleveGEP(u"C");
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(b.Direct->SupprimerTableau({a, 999, c}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{999});
  EXPECT_FALSE(b.Eleves().ArticleExiste(a));
  EXPECT_FALSE(b.Eleves().ArticleExiste(c));
  EXPECT_FALSE(b.Direct->SupprimerTableau({}, OOT_AnnulerSiErreur));
}

// ---- the editor: creation and the contact records

TEST(ElevesGEP, CreerDansUneDivisionPrendSonEtablissementEtUneFiche) {
  Banc b;
  const uint32_t annexe = b.AutreEtablissement();
  ASSERT_NE(annexe, 0u);
  struct TCas {
    const char* Nom;
    uint32_t Division;
    uint32_t Etablissement;
  };
  const uint32_t division = b.Division(u"3A", annexe);
  const TCas cas[] = {
      {"division de l'annexe", division, annexe},
      {"sans division", 0, b.Principal},
  };
  for (const TCas& c : cas) {
    TypeEleveGEP modele = b.Modele(Chaine(u"ELEVE ") + (c.Division != 0 ? u"A" : u"B"));
    modele.NumeroDivision = c.Division;
    modele.NumeroEtablissementBase = b.Principal;
    TypeCoordonnees coordonnees;
    b.Coordonnees().InitialiserArticle(coordonnees);
    coordonnees.Adresse1 = u"2 quai Ouest";
    uint32_t eleve = 0;
    b.Editeur->CreerSurModele(modele, coordonnees, eleve);
    ASSERT_TRUE(b.Eleves().ArticleExiste(eleve)) << c.Nom;
    const TypeEleveGEP cree = Lire(b.Eleves(), eleve);
    EXPECT_EQ(cree.NumeroEtablissementBase, c.Etablissement) << c.Nom;
    EXPECT_EQ(cree.NumeroDivision, c.Division) << c.Nom;
    ASSERT_TRUE(b.Coordonnees().ArticleExiste(cree.NumeroCoordonneesMemoire)) << c.Nom;
    EXPECT_EQ(Lire(b.Coordonnees(), cree.NumeroCoordonneesMemoire).Adresse1, u"2 quai Ouest") << c.Nom;
    EXPECT_EQ(modele.NumeroCoordonneesMemoire, cree.NumeroCoordonneesMemoire) << c.Nom;
  }
  // A contact record the table refuses: nothing stays, the pupil neither.
  const std::string avant = b.Etat();
  TypeEleveGEP modele = b.Modele(u"REFUS");
  TypeCoordonnees coordonnees;
  b.Coordonnees().InitialiserArticle(coordonnees);
  coordonnees.NumeroVille = 999;
  uint32_t eleve = 0;
  EXPECT_THROW(b.Editeur->CreerSurModele(modele, coordonnees, eleve), Exception);
  EXPECT_EQ(b.Etat(), avant);
}

TEST(ElevesGEP, RemplacerDeplaceGardeOuRefuseLaFiche) {
  Banc b;
  const uint32_t eleve = b.EleveGEP(u"DURAND", u"1 rue du Port");
  const uint32_t autre = b.EleveGEP(u"PETIT", u"5 rue Haute");
  const uint32_t ancienne = Lire(b.Eleves(), eleve).NumeroCoordonneesMemoire;
  const uint32_t deAutre = Lire(b.Eleves(), autre).NumeroCoordonneesMemoire;

  // The same record: kept.
  TypeEleveGEP record = Lire(b.Eleves(), eleve);
  record.Prenom = u"Jean";
  b.Editeur->ModifierSurModele(eleve, record);
  EXPECT_EQ(Lire(b.Eleves(), eleve).Prenom, u"Jean");
  EXPECT_TRUE(b.Coordonnees().ArticleExiste(ancienne));

  // Another pupil's record: refused, nothing changes.
  std::string avant = b.Etat();
  record.NumeroCoordonneesMemoire = deAutre;
  record.Prenom = u"Paul";
  EXPECT_EQ(MessageDe([&] { b.Editeur->ModifierSurModele(eleve, record); }), cAdresseReferencee);
  EXPECT_THROW(b.Editeur->ModifierSurModele(eleve, record), EArgumentInvalide);
  EXPECT_EQ(b.Etat(), avant);

  // A reference without row: refused before anything changes.
  record = Lire(b.Eleves(), eleve);
  record.NumeroDivision = 999;
  EXPECT_THROW(b.Editeur->ModifierSurModele(eleve, record), EExceptionReferencementInvalide);
  EXPECT_EQ(b.Etat(), avant);

  // A new record: the former one, no one's now, goes.
  const uint32_t nouvelle = b.Fiche(u"9 place Neuve");
  record = Lire(b.Eleves(), eleve);
  record.NumeroCoordonneesMemoire = nouvelle;
  b.Editeur->ModifierSurModele(eleve, record);
  EXPECT_EQ(Lire(b.Eleves(), eleve).NumeroCoordonneesMemoire, nouvelle);
  EXPECT_FALSE(b.Coordonnees().ArticleExiste(ancienne));
  EXPECT_TRUE(b.Coordonnees().ArticleExiste(deAutre));
  // A pupil without row (the record naming no one's contact record).
  record.NumeroCoordonneesMemoire = 0;
  avant = b.Etat();
  EXPECT_THROW(b.Editeur->ModifierSurModele(999, record), EExceptionArticleInexistant);
  EXPECT_EQ(b.Etat(), avant);
}

TEST(ElevesGEP, ModifierLesCoordonnees) {
  Banc b;
  const uint32_t avecFiche = b.EleveGEP(u"DURAND", u"1 rue du Port");
  const uint32_t sansFiche = b.EleveGEP(u"PETIT");
  const uint32_t fiche = Lire(b.Eleves(), avecFiche).NumeroCoordonneesMemoire;
  TypeCoordonnees coordonnees;
  b.Coordonnees().InitialiserArticle(coordonnees);
  coordonnees.Adresse1 = u"3 impasse Verte";
  const int32_t fiches = b.Coordonnees().NbArticles();

  // A pupil with a record: the record replaced.
  b.Editeur->ModifierCoordonnees(avecFiche, coordonnees);
  EXPECT_EQ(Lire(b.Eleves(), avecFiche).NumeroCoordonneesMemoire, fiche);
  EXPECT_EQ(Lire(b.Coordonnees(), fiche).Adresse1, u"3 impasse Verte");
  EXPECT_EQ(b.Coordonnees().NbArticles(), fiches);

  // A pupil without: one created for it.
  b.Editeur->ModifierCoordonnees(sansFiche, coordonnees);
  const uint32_t creee = Lire(b.Eleves(), sansFiche).NumeroCoordonneesMemoire;
  ASSERT_TRUE(b.Coordonnees().ArticleExiste(creee));
  EXPECT_NE(creee, fiche);
  EXPECT_EQ(Lire(b.Coordonnees(), creee).Adresse1, u"3 impasse Verte");

  // With the record: the pupil's own contact record stays, whatever the
  // record names.
  TypeEleveGEP record = Lire(b.Eleves(), avecFiche);
  record.Prenom = u"Anne";
  record.NumeroCoordonneesMemoire = creee;
  coordonnees.Adresse1 = u"4 impasse Verte";
  b.Editeur->ModifierAvecCoordonneesSurModele(avecFiche, record, coordonnees);
  EXPECT_EQ(Lire(b.Eleves(), avecFiche).Prenom, u"Anne");
  EXPECT_EQ(Lire(b.Eleves(), avecFiche).NumeroCoordonneesMemoire, fiche);
  EXPECT_EQ(Lire(b.Coordonnees(), fiche).Adresse1, u"4 impasse Verte");
  EXPECT_TRUE(b.Coordonnees().ArticleExiste(creee));

  const std::string avant = b.Etat();
  EXPECT_THROW(b.Editeur->ModifierCoordonnees(999, coordonnees), EExceptionArticleInexistant);
  EXPECT_THROW(b.Editeur->ModifierAvecCoordonneesSurModele(999, record, coordonnees), EExceptionArticleInexistant);
  EXPECT_EQ(b.Etat(), avant);
}

// ---- the editor: one field at a time

TEST(ElevesGEP, LesChampsUnAUnEtLesLignesQuIlsNomment) {
  Banc b;
  const uint32_t eleve = b.EleveGEP(u"DURAND");
  const uint32_t annexe = b.AutreEtablissement();
  const uint32_t division = b.Division(u"4B", annexe);
  const uint32_t mef = b.MEFGEP(u"10010012110");
  const uint32_t mef2 = b.MEFGEP(u"10110001110");
  b.Editeur->ModifierIdPrv(eleve, 17);
  b.Editeur->ModifierNomClasse(eleve, u"5C");
  b.Editeur->ModifierMEFGEPAnneeEnCours(eleve, mef);
  b.Editeur->ModifierMEFGEPAnneePrecedente(eleve, mef2);
  b.Editeur->ModifierDivisionGEP(eleve, division);
  TypeEleveGEP lu = Lire(b.Eleves(), eleve);
  EXPECT_EQ(lu.IdPrv, 17u);
  EXPECT_EQ(lu.InfoAnneePrecedente.NomClasse, u"5C");
  EXPECT_EQ(lu.InfoAnneeEnCours.NumeroMEFGEP, mef);
  EXPECT_EQ(lu.InfoAnneePrecedente.NumeroMEFGEP, mef2);
  EXPECT_EQ(lu.NumeroDivision, division);
  EXPECT_EQ(lu.NumeroEtablissementBase, annexe);
  // No division: the establishment stays.
  b.Editeur->ModifierDivisionGEP(eleve, 0);
  lu = Lire(b.Eleves(), eleve);
  EXPECT_EQ(lu.NumeroDivision, 0u);
  EXPECT_EQ(lu.NumeroEtablissementBase, annexe);

  // Rows that do not exist: the named one, or the pupil.
  const std::string avant = b.Etat();
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
  };
  const TCas cas[] = {
      {"division", [&] { b.Editeur->ModifierDivisionGEP(eleve, 999); }},
      {"MEF en cours", [&] { b.Editeur->ModifierMEFGEPAnneeEnCours(eleve, 999); }},
      {"MEF precedente", [&] { b.Editeur->ModifierMEFGEPAnneePrecedente(eleve, 999); }},
      {"IdPrv", [&] { b.Editeur->ModifierIdPrv(999, 1); }},
      {"NomClasse", [&] { b.Editeur->ModifierNomClasse(999, u"X"); }},
      {"division, eleve", [&] { b.Editeur->ModifierDivisionGEP(999, 0); }},
      {"MEF, eleve", [&] { b.Editeur->ModifierMEFGEPAnneeEnCours(999, 0); }},
      {"MarquerATraiter", [&] { b.Editeur->MarquerATraiter(999); }},
      {"Supprimer", [&] { b.Editeur->Supprimer(999); }},
  };
  for (const TCas& c : cas) EXPECT_THROW(c.Appel(), EExceptionArticleInexistant) << c.Nom;
  EXPECT_EQ(b.Etat(), avant);
  EXPECT_TRUE(b.Journal().empty());
}

TEST(ElevesGEP, LesMarquesATraiter) {
  Banc b;
  // An empty table: nothing happens.
  std::string avant = b.Etat();
  b.Editeur->MarquerTousANePasTraiter();
  EXPECT_EQ(b.Etat(), avant);

  const uint32_t a = b.EleveGEP(u"A");
  const uint32_t c = b.EleveGEP(u"C");
  b.Editeur->MarquerATraiter(a);
  b.Editeur->MarquerATraiter(c);
  EXPECT_TRUE(Lire(b.Eleves(), a).ATraiter);
  EXPECT_TRUE(Lire(b.Eleves(), c).ATraiter);
  b.Editeur->MarquerTousANePasTraiter();
  EXPECT_FALSE(Lire(b.Eleves(), a).ATraiter);
  EXPECT_FALSE(Lire(b.Eleves(), c).ATraiter);
  EXPECT_TRUE(b.Journal().empty());
}

TEST(ElevesGEP, ReinitialiserLesMEFSignaleLesEchecsEtRemetLesAutres) {
  Banc b;
  const uint32_t mef = b.MEFGEP(u"10010012110");
  std::vector<uint32_t> eleves;
  for (const char16_t* nom : {u"A", u"B", u"C"}) {
    eleves.push_back(b.EleveGEP(nom));
    Changer<TypeEleveGEP>(b.Eleves(), eleves.back(), [&](TypeEleveGEP& E) {
      E.InfoAnneeEnCours.NumeroMEFGEP = mef;
      E.InfoAnneePrecedente.NumeroMEFGEP = mef;
    });
  }
  // The rows are written through the direct service: a double that writes
  // them, and refuses the second write of the second pupil.
  TXiEleveGEP& table = b.Eleves();
  b.Doubles.Simuler(DescriptionServiceEleveGEPDirect, [&table](int32_t, void* const* A) {
    ASSERT_TRUE(table.Modifier(ArgumentService<uint32_t>(A, 0), ArgumentService<TypeEleveGEP>(A, 1)));
  });
  b.Doubles.EchouerAuAppel(4, [] { throw Exception(u"refusé"); });
  const IPtr<IResultatOperationTableau> partiel = Partiel(b.Editeur->ReinitialiserMEFGEPDeTous(OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{eleves[1]});
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(b.Journal().size(), 6u);
  for (const uint32_t eleve : {eleves[0], eleves[2]}) {
    EXPECT_EQ(Lire(table, eleve).InfoAnneeEnCours.NumeroMEFGEP, 0u) << eleve;
    EXPECT_EQ(Lire(table, eleve).InfoAnneePrecedente.NumeroMEFGEP, 0u) << eleve;
  }
  // The failed pupil keeps both codes: its first change is undone with it.
  EXPECT_EQ(Lire(table, eleves[1]).InfoAnneeEnCours.NumeroMEFGEP, mef);
  EXPECT_EQ(Lire(table, eleves[1]).InfoAnneePrecedente.NumeroMEFGEP, mef);
  // Stopping at the first failure raises the partial result.
  b.Doubles.EchouerAuAppel(b.Doubles.NombreAppels() + 1, [] { throw Exception(u"refusé"); });
  EXPECT_THROW(b.Editeur->ReinitialiserMEFGEPDeTous(OOT_AnnulerSiErreur), EResultat);
}

// ---- the editor: deletions

TEST(ElevesGEP, SupprimerLesLiensLEleveEtSaFiche) {
  Banc b;
  const EleveAvecReferents e(b);
  b.Editeur->Supprimer(e.Eleve);
  std::vector<std::string> attendu = {"IServiceRelationEleveGEPResponsableGEP.SupprimerTableau([" + N(e.Lien) + "],0)"};
  attendu.insert(attendu.end(), e.AppelsDirect.begin(), e.AppelsDirect.end());
  EXPECT_EQ(b.Journal(), attendu);
  EXPECT_FALSE(b.Eleves().ArticleExiste(e.Eleve));
  EXPECT_FALSE(b.Coordonnees().ArticleExiste(e.Fiche));
  EXPECT_EQ(b.Base().XiRelationEleveGEPResponsableGEP()->NbArticles(), 0);
}

TEST(ElevesGEP, SupprimerUnRefusAChaqueEtapeLaisseLesLiens) {
  // The direct deletion refused after the guardian links went (its first
  // callee at call 2): the links, the pupil and its record all stay.
  for (size_t k = 1; k <= 4; ++k) {
    Banc b;
    const EleveAvecReferents e(b);
    const std::string avant = b.Etat();
    b.Doubles.EchouerAuAppel(static_cast<int32_t>(k), [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { b.Editeur->Supprimer(e.Eleve); }), u"refusé") << k;
    EXPECT_EQ(b.Journal().size(), k);
    EXPECT_EQ(b.Etat(), avant) << k;
    EXPECT_TRUE(b.Base().XiRelationEleveGEPResponsableGEP()->ArticleExiste(e.Lien)) << k;
  }
}

TEST(ElevesGEP, SupprimerTableauEtTousPassentParLeDirectSeulement) {
  Banc b;
  const uint32_t a = b.EleveGEP(u"A", u"1 rue A");
  const uint32_t c = b.EleveGEP(u"C", u"1 rue C");
  const uint32_t lie = b.EleveGEP(u"LIE");
  const uint32_t lien = b.LienResponsable(lie);
  const uint32_t ficheA = Lire(b.Eleves(), a).NumeroCoordonneesMemoire;
  EXPECT_FALSE(b.Editeur->SupprimerTableau({a}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(b.Eleves().ArticleExiste(a));
  EXPECT_TRUE(b.Coordonnees().ArticleExiste(ficheA));
  // The guardian link is left, so the table keeps that pupil.
  const IPtr<IResultatOperationTableau> partiel = Partiel(b.Editeur->SupprimerTous(OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{lie});
  EXPECT_FALSE(b.Eleves().ArticleExiste(c));
  EXPECT_TRUE(b.Eleves().ArticleExiste(lie));
  EXPECT_TRUE(b.Base().XiRelationEleveGEPResponsableGEP()->ArticleExiste(lien));
  EXPECT_TRUE(b.Journal().empty());
}

}  // namespace ServicesEleveGEPTest
