// The meta-subjects' service on a small school base, with the real
// subjects' service and recording doubles for the other services (deleting
// the rows they are asked to delete, as the real ones would): the changes
// and their checks, the deletion's cascade in its order, its rollback, and
// the clearing of the unused meta-subjects.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/structure/ImplServiceTrv_Matiere.h"
#include "services/structure/ImplServiceTrv_MetaMatiere.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"

namespace ServicesMetaMatieresTest {

using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class MetaMatieres : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv& base = Base();
    // Each deleting double deletes its rows from its table.
    const std::map<const TDescriptionService*, TXiClientServeur_*> tables = {
        {&DescriptionServiceHistorique, base.XiHistorique()},
        {&DescriptionServiceRelationNiveauMetaMatiere, base.XiRelationNiveauMetaMatiere()},
        {&DescriptionServiceAppreciationAnnuelle, base.XiAppreciationAnnuelle()},
        {&DescriptionServiceRelationExamenScolaireMetaMatiere, base.XiRelationExamenScolaireMetaMatiere()},
        {&DescriptionServiceRelationProfMetaMatiere, base.XiRelationProfMetaMatiere()},
        {&DescriptionServiceRelationMetaMatiereEleve, base.XiRelationMetaMatiereEleve()},
    };
    // A summary history row takes its detail rows with it, as the history
    // service does.
    TXiHistorique* historiques = base.XiHistorique();
    for (const auto& entree : tables)
      D.Simuler(*entree.first,
                [description = entree.first, table = entree.second, historiques](int32_t ASlot, void* const* A) {
                  const Chaine methode(description->Methodes[ASlot].Nom);
                  if (methode == u"Supprimer") {
                    const uint32_t numero = ArgumentService<uint32_t>(A, 0);
                    if (table == historiques && Lire(*historiques, numero).EstPere) {
                      TCardinalDynArray details;
                      historiques->NumerosDetailsHistorique(numero, details);
                      for (const uint32_t d : details) ASSERT_TRUE(historiques->Supprimer(d));
                    }
                    ASSERT_TRUE(table->Supprimer(numero));
                  } else if (methode == u"SupprimerTableau") {
                    for (const uint32_t n : Tableau(A, 1)) ASSERT_TRUE(table->Supprimer(n));
                  }
                });
    D.Simuler(DescriptionServiceRelationElevePilierDeCompetence);
    CreerService<TServiceMatiere>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceMetaMatiere>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceMetaMatiere>(B.Liste());
    const uint32_t vide = CreerLigne<TypeMatiere>(Matieres(), [](TypeMatiere&) {});
    ASSERT_NE(vide, 0u);
    Matieres().SetNumeroMatiereVide(vide);
  }
  void TearDown() override { Service.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiMetaMatiere& Xi() const { return *Base().XiMetaMatiere(); }
  TXiMatiere& Matieres() const { return *Base().XiMatiere(); }

  uint32_t Meta(const Chaine& ALibelle, TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
    const uint32_t n = CreerLigne<TypeMetaMatiere>(Xi(), [&](TypeMetaMatiere& M) {
      M.Libelle = ALibelle;
      M.OrigineCreation = AOrigine;
    });
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Matiere(const Chaine& ALibelle, uint32_t AMeta) {
    const uint32_t n = CreerLigne<TypeMatiere>(Matieres(), [&](TypeMatiere& M) {
      M.Libelle = ALibelle;
      M.Code = ALibelle.substr(0, 3);
      M.NumeroMetaMatiere = AMeta;
    });
    EXPECT_NE(n, 0u);
    return n;
  }
  std::string Etat() const {
    TBaseXiTrv& base = Base();
    return TBaseServicesEssai::Etat({&Xi(), &Matieres(), base.XiHistorique(), base.XiRelationNiveauMetaMatiere(),
                                     base.XiAppreciationAnnuelle(), base.XiRelationExamenScolaireMetaMatiere(),
                                     base.XiRelationProfMetaMatiere(), base.XiRelationMetaMatiereEleve()});
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceMetaMatiere> Service;
};

TEST_F(MetaMatieres, CreationEtChangementsAvecLeursControles) {
  uint32_t creee = 0;
  Service->Creer(u"Arts", u"Arts et culture", 0, creee);
  const TypeMetaMatiere arts = Lire(Xi(), creee);
  EXPECT_EQ(arts.Libelle, u"Arts");
  EXPECT_EQ(arts.LibelleLong, u"Arts et culture");
  EXPECT_EQ(arts.OrigineCreation, OCMM_Utilisateur);

  const uint32_t francais = Meta(u"FRANCAIS", OCMM_Pre_Francais);
  const Chaine parDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";
  // The built-in row refuses a new label and an unforced replacement...
  EXPECT_EQ(MessageDe([&] { Service->ModifierLibelle(francais, u"Lettres"); }), parDefaut);
  TypeMetaMatiere modele = Lire(Xi(), francais);
  const uint32_t ident = modele.Ident;
  modele.Ident = 0;
  modele.LibelleLong = u"LANGUE FRANCAISE";
  EXPECT_EQ(MessageDe([&] { Service->Modifier(francais, modele, false); }), parDefaut);
  EXPECT_EQ(Lire(Xi(), francais).LibelleLong, u"");
  // ... but takes a forced one, keeping its Ident, and a colour.
  Service->Modifier(francais, modele, true);
  EXPECT_EQ(Lire(Xi(), francais).LibelleLong, u"LANGUE FRANCAISE");
  EXPECT_EQ(Lire(Xi(), francais).Ident, ident);
  Service->ModifierCouleur(francais, 0x123456);
  EXPECT_EQ(Lire(Xi(), francais).CouleurMeta, 0x123456);

  // A missing row is refused even when forced.
  EXPECT_THROW(Service->Modifier(9999, modele, true), EExceptionArticleInexistant);

  const IPtr<IResultat> resultat =
      Service->ModifierCouleurTableau({creee, 9999, francais}, 0x654321, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{9999}));
  EXPECT_EQ(Lire(Xi(), creee).CouleurMeta, 0x654321);
  EXPECT_EQ(Lire(Xi(), francais).CouleurMeta, 0x654321);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(MetaMatieres, SuppressionDansLOrdreGardeLesMatieresSansMetaMatiere) {
  const uint32_t meta = Meta(u"Arts");
  const uint32_t autre = Meta(u"Langues");
  const uint32_t dessin = Matiere(u"Dessin", meta);
  const uint32_t musique = Matiere(u"Musique", meta);
  const uint32_t anglais = Matiere(u"Anglais", autre);
  TBaseXiTrv& base = Base();
  TypeHistorique historique{};
  historique.NumeroMetaMatiere = meta;
  historique.Annee = 2020;
  const uint32_t h1 = LigneBrute(*base.XiHistorique(), historique);
  historique.Annee = 2021;
  const uint32_t h2 = LigneBrute(*base.XiHistorique(), historique);
  TypeRelationNiveauMetaMatiere niveau{};
  niveau.NumeroMetaMatiere = meta;
  const uint32_t n1 = LigneBrute(*base.XiRelationNiveauMetaMatiere(), niveau);
  TypeAppreciationAnnuelle appreciation{};
  appreciation.NumeroMetaMatiere = meta;
  const uint32_t a1 = LigneBrute(*base.XiAppreciationAnnuelle(), appreciation);
  TypeRelationExamenScolaireMetaMatiere examen{};
  examen.NumeroMetaMatiere = meta;
  const uint32_t e1 = LigneBrute(*base.XiRelationExamenScolaireMetaMatiere(), examen);
  TypeRelationProfMetaMatiere prof{};
  prof.NumeroMetaMatiere = meta;
  const uint32_t p1 = LigneBrute(*base.XiRelationProfMetaMatiere(), prof);
  TypeRelationMetaMatiereEleve eleve{};
  eleve.NumeroMetaMatiere = meta;
  eleve.NumeroEleve = 1;
  const uint32_t l1 = LigneBrute(*base.XiRelationMetaMatiereEleve(), eleve);
  eleve.NumeroEleve = 2;
  const uint32_t l2 = LigneBrute(*base.XiRelationMetaMatiereEleve(), eleve);
  for (const uint32_t n : {h1, h2, n1, a1, e1, p1, l1, l2}) ASSERT_NE(n, 0u);

  // Each of the eleven calls refused in turn leaves everything as it was;
  // calls 3 to 6 are the subjects' service's, whose array form reports the
  // refusal as its partial result.
  const std::string avant = Etat();
  for (int32_t appel = 1; appel <= 11; ++appel) {
    D.EchouerAuAppel(D.NombreAppels() + appel, [] { throw Exception(u"refusé"); });
    const Chaine attendu =
        appel >= 3 && appel <= 6 ? Chaine(u"Erreur(s) lors de la modification d'un tableau d'articles") : u"refusé";
    EXPECT_EQ(MessageDe([&] { Service->Supprimer(meta); }), attendu) << appel;
    EXPECT_EQ(Etat(), avant) << appel;
  }
  D.EchouerAuAppel(0, {});
  const size_t depuis = D.Journal().size();

  Service->Supprimer(meta);
  EXPECT_FALSE(Xi().ArticleExiste(meta));
  EXPECT_EQ(Lire(Matieres(), dessin).NumeroMetaMatiere, 0u);
  EXPECT_EQ(Lire(Matieres(), musique).NumeroMetaMatiere, 0u);
  EXPECT_EQ(Lire(Matieres(), anglais).NumeroMetaMatiere, autre);
  const V journal(D.Journal().begin() + static_cast<std::ptrdiff_t>(depuis), D.Journal().end());
  EXPECT_EQ(journal,
            (V{
                "IServiceHistorique.Supprimer(" + N(h1) + ")",
                "IServiceHistorique.Supprimer(" + N(h2) + ")",
                "IServiceRelationMetaMatiereEleve.SupprimerTableau([],0)",
                "IServiceRelationElevePilierDeCompetence.AjouterLVESurChangementStickerLVE(" + N(dessin) + ",0,0)",
                "IServiceRelationMetaMatiereEleve.SupprimerTableau([],0)",
                "IServiceRelationElevePilierDeCompetence.AjouterLVESurChangementStickerLVE(" + N(musique) + ",0,0)",
                "IServiceRelationNiveauMetaMatiere.Supprimer(" + N(n1) + ")",
                "IServiceAppreciationAnnuelle.Supprimer(" + N(a1) + ")",
                "IServiceRelationExamenScolaireMetaMatiere.Supprimer(" + N(e1) + ")",
                "IServiceRelationProfMetaMatiere.Supprimer(" + N(p1) + ")",
                "IServiceRelationMetaMatiereEleve.SupprimerTableau([" + N(l1) + "," + N(l2) + "],0)",
            }));
}

TEST_F(MetaMatieres, SuppressionRefuseeOuSansLiens) {
  const uint32_t francais = Meta(u"FRANCAIS", OCMM_Pre_Francais);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Service->Supprimer(francais); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
  // With nothing bound, only the pupils' links are asked for.
  const uint32_t seule = Meta(u"Seule");
  Service->Supprimer(seule);
  EXPECT_FALSE(Xi().ArticleExiste(seule));
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationMetaMatiereEleve.SupprimerTableau([],0)"}));
}

TEST_F(MetaMatieres, SupprimerInutiliseesGardeLesProtegeesEtLesReferencees) {
  const uint32_t francais = Meta(u"FRANCAIS", OCMM_Pre_Francais);
  const uint32_t inutile1 = Meta(u"Vide 1");
  const uint32_t utilisee = Meta(u"Arts");
  const uint32_t inutile2 = Meta(u"Vide 2");
  Matiere(u"Dessin", utilisee);
  TypeRelationNiveauMetaMatiere niveau{};
  niveau.NumeroMetaMatiere = francais;
  LigneBrute(*Base().XiRelationNiveauMetaMatiere(), niveau);

  const IPtr<IResultat> resultat = Service->SupprimerInutilisees(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Partiel(resultat)->NombreErreurs(), 0);
  EXPECT_TRUE(Xi().ArticleExiste(francais));
  EXPECT_TRUE(Xi().ArticleExiste(utilisee));
  EXPECT_FALSE(Xi().ArticleExiste(inutile1));
  EXPECT_FALSE(Xi().ArticleExiste(inutile2));
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationMetaMatiereEleve.SupprimerTableau([],0)",
                            "IServiceRelationMetaMatiereEleve.SupprimerTableau([],0)"}));
  // Nothing left to clear.
  EXPECT_EQ(Service->SupprimerInutilisees(OOT_AnnulerSiErreur), nullptr);
}

TEST_F(MetaMatieres, CreerPartDesValeursParDefaut) {
  uint32_t creee = 0;
  Service->Creer(u"Arts", u"", 0, creee);
  const TypeMetaMatiere arts = Lire(Xi(), creee);
  EXPECT_EQ(arts.OrigineCreation, OCMM_Utilisateur);
  EXPECT_EQ(arts.Libelle, u"Arts");
  EXPECT_EQ(arts.LibelleLong, u"");
  EXPECT_EQ(arts.CouleurMeta, 0xFFFF);
  EXPECT_EQ(arts.Ordre, 4294967295u);
  EXPECT_TRUE(arts.EstAffichee);
  EXPECT_EQ(arts.NumeroPilierDeCompetence, 0u);
  // A label already held, a pillar that does not exist: the table refuses,
  // nothing is created.
  const std::string avant = Etat();
  uint32_t refusee = 0;
  EXPECT_ANY_THROW(Service->Creer(u"Arts", u"Autre", 0, refusee));
  EXPECT_ANY_THROW(Service->Creer(u"Musique", u"", 9999, refusee));
  EXPECT_EQ(Etat(), avant);
}

// Each change on a built-in group: whether it goes through, and what it
// leaves.
TEST_F(MetaMatieres, GroupeParDefautCouleurEtPilierMaisNiLibelleNiSuppression) {
  const uint32_t francais = Meta(u"FRANCAIS", OCMM_Pre_Francais);
  const uint32_t pilier =
      CreerLigne<TypePilierDeCompetence>(*Base().XiPilierDeCompetence(), [](TypePilierDeCompetence& P) {
        P.Code = u"D1";
        P.Libelle = u"Langages";
        P.Ordre = 1;
      });
  ASSERT_NE(pilier, 0u);
  const Chaine parDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";
  const auto modele = [&] {
    TypeMetaMatiere m = Lire(Xi(), francais);
    m.Ident = 0;
    m.LibelleLong = u"LANGUE FRANCAISE";
    return m;
  };
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    bool Accepte;
    std::function<bool(const TypeMetaMatiere&)> Apres;
  };
  const TCas cas[] = {
      {"ModifierCouleur", [&] { Service->ModifierCouleur(francais, 0x00FF00); }, true,
       [](const TypeMetaMatiere& M) { return M.CouleurMeta == 0x00FF00; }},
      {"ModifierPilierDeCompetence", [&] { Service->ModifierPilierDeCompetence(francais, pilier); }, true,
       [&](const TypeMetaMatiere& M) { return M.NumeroPilierDeCompetence == pilier; }},
      {"ModifierPilierDeCompetence 0", [&] { Service->ModifierPilierDeCompetence(francais, 0); }, true,
       [](const TypeMetaMatiere& M) { return M.NumeroPilierDeCompetence == 0; }},
      {"ModifierLibelle", [&] { Service->ModifierLibelle(francais, u"LETTRES"); }, false,
       [](const TypeMetaMatiere& M) { return M.Libelle == u"FRANCAIS"; }},
      {"Supprimer", [&] { Service->Supprimer(francais); }, false, [](const TypeMetaMatiere&) { return true; }},
      {"Modifier sans forcer",
       [&] {
         TypeMetaMatiere m = modele();
         Service->Modifier(francais, m, false);
       },
       false, [](const TypeMetaMatiere& M) { return M.LibelleLong == u""; }},
      {"Modifier en forçant",
       [&] {
         TypeMetaMatiere m = modele();
         Service->Modifier(francais, m, true);
       },
       true, [](const TypeMetaMatiere& M) { return M.LibelleLong == u"LANGUE FRANCAISE"; }},
  };
  const uint32_t ident = Lire(Xi(), francais).Ident;
  for (const TCas& c : cas) {
    const std::string avant = Etat();
    if (c.Accepte) {
      EXPECT_NO_THROW(c.Appel()) << c.Nom;
    } else {
      EXPECT_EQ(MessageDe(c.Appel), parDefaut) << c.Nom;
      EXPECT_EQ(Etat(), avant) << c.Nom;
    }
    ASSERT_TRUE(Xi().ArticleExiste(francais)) << c.Nom;
    const TypeMetaMatiere apres = Lire(Xi(), francais);
    EXPECT_TRUE(c.Apres(apres)) << c.Nom;
    EXPECT_EQ(apres.Ident, ident) << c.Nom;
    EXPECT_EQ(apres.OrigineCreation, OCMM_Pre_Francais) << c.Nom;
  }
  // A pillar that does not exist is refused by the table.
  EXPECT_ANY_THROW(Service->ModifierPilierDeCompetence(francais, 9999));
  EXPECT_EQ(Lire(Xi(), francais).NumeroPilierDeCompetence, 0u);
  EXPECT_TRUE(D.Journal().empty());
}

// A summary history row of the group takes its detail rows, also of the
// group, with it: their turn finds them gone and the deletion goes on.
TEST_F(MetaMatieres, SuppressionDUnResumeHistoriqueEtDeSesDetails) {
  const uint32_t meta = Meta(u"Arts");
  TXiHistorique& historiques = *Base().XiHistorique();
  TypeHistorique ligne{};
  ligne.NumeroMetaMatiere = meta;
  ligne.Annee = 2020;
  ligne.EstPere = true;
  const uint32_t pere = LigneBrute(historiques, ligne);
  ASSERT_NE(pere, 0u);
  const uint32_t identPere = historiques.GetIdentDeNumero(pere);
  Changer(historiques, pere, [&](TypeHistorique& H) { H.IdentHistoriquePere = identPere; });
  std::vector<uint32_t> details;
  for (uint32_t occurrence = 1; occurrence <= 2; ++occurrence) {
    ligne.EstPere = false;
    ligne.IdentHistoriquePere = identPere;
    ligne.Occurrence = occurrence;
    ligne.NumeroEleve = occurrence;
    details.push_back(LigneBrute(historiques, ligne));
    ASSERT_NE(details.back(), 0u);
  }

  Service->Supprimer(meta);
  EXPECT_FALSE(Xi().ArticleExiste(meta));
  EXPECT_EQ(historiques.NbArticles(), 0);
  // Asked once, for the summary row.
  EXPECT_EQ(D.Journal(), (V{"IServiceHistorique.Supprimer(" + N(pere) + ")",
                            "IServiceRelationMetaMatiereEleve.SupprimerTableau([],0)"}));
}

TEST_F(MetaMatieres, SupprimerTableauPasseLeGroupeParDefaut) {
  const uint32_t a = Meta(u"A");
  const uint32_t francais = Meta(u"FRANCAIS", OCMM_Pre_Francais);
  const uint32_t b = Meta(u"B");
  const uint32_t c = Meta(u"C");
  const IPtr<IResultat> resultat = Service->SupprimerTableau({a, francais, b, c}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 3);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{francais}));
  for (const uint32_t n : {a, b, c}) EXPECT_FALSE(Xi().ArticleExiste(n)) << n;
  EXPECT_TRUE(Xi().ArticleExiste(francais));

  // Under OOT_AnnulerSiErreur the built-in group ends the loop: the one
  // before it is gone, the one after it stays.
  const uint32_t d = Meta(u"D");
  const uint32_t e = Meta(u"E");
  EXPECT_EQ(MessageDe([&] {
              Service->SupprimerTableau({d, francais, e}, OOT_AnnulerSiErreur);
            }),
            u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_FALSE(Xi().ArticleExiste(d));
  EXPECT_TRUE(Xi().ArticleExiste(e));
}

// The groups are taken in the order of their idents, not of their numbers.
TEST_F(MetaMatieres, SupprimerInutiliseesDansLOrdreDesIdents) {
  const auto groupe = [&](const Chaine& ALibelle, uint32_t AIdent) {
    TypeMetaMatiere m;
    Xi().InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.Ident = AIdent;
    const uint32_t n = Xi().CreerArticle(m);
    EXPECT_NE(n, 0u);
    return n;
  };
  const uint32_t troisieme = groupe(u"Troisième", 300);
  const uint32_t premier = groupe(u"Premier", 100);
  const uint32_t second = groupe(u"Second", 200);
  Xi().SetDernierIdent(300);

  // Each deletion makes one call, the pupils' links'; the second one fails.
  D.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  IPtr<IResultat> resultat = Service->SupprimerInutilisees(OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{second}));
  EXPECT_FALSE(Xi().ArticleExiste(premier));
  EXPECT_TRUE(Xi().ArticleExiste(second));
  EXPECT_FALSE(Xi().ArticleExiste(troisieme));

  // Under OOT_AnnulerSiErreur the first failure ends the loop.
  const uint32_t dernier = groupe(u"Dernier", 400);
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Service->SupprimerInutilisees(OOT_AnnulerSiErreur); }),
            u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_TRUE(Xi().ArticleExiste(second));
  EXPECT_TRUE(Xi().ArticleExiste(dernier));
}

// Each group is judged at its turn: while the first is deleted, the second
// goes and a subject comes to name the third; neither is then attempted.
TEST_F(MetaMatieres, SupprimerInutiliseesJugeChaqueGroupeASonTour) {
  const uint32_t premier = Meta(u"Premier");
  const uint32_t second = Meta(u"Second");
  const uint32_t troisieme = Meta(u"Troisième");
  uint32_t dessin = 0;
  // The first deletion's only call, the pupils' links'.
  D.EchouerAuAppel(1, [&] {
    ASSERT_TRUE(Xi().Supprimer(second));
    dessin = Matiere(u"Dessin", troisieme);
  });
  const IPtr<IResultat> resultat = Service->SupprimerInutilisees(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
  EXPECT_EQ(Partiel(resultat)->NombreErreurs(), 0);
  EXPECT_FALSE(Xi().ArticleExiste(premier));
  EXPECT_TRUE(Xi().ArticleExiste(troisieme));
  ASSERT_NE(dessin, 0u);
  EXPECT_EQ(Lire(Matieres(), dessin).NumeroMetaMatiere, troisieme);
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationMetaMatiereEleve.SupprimerTableau([],0)"}));
}

// With nothing to delete: nil, but the empty partial result when the caller
// asks for one.
TEST_F(MetaMatieres, SupprimerInutiliseesSansRienASupprimer) {
  const uint32_t francais = Meta(u"FRANCAIS", OCMM_Pre_Francais);
  Matiere(u"Dessin", Meta(u"Arts"));
  const std::string avant = Etat();
  EXPECT_EQ(Service->SupprimerInutilisees(OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Service->SupprimerInutilisees(OOT_ContinuerSiErreur), nullptr);
  const IPtr<IResultat> resultat = Service->SupprimerInutilisees(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(Partiel(resultat)->NombreErreurs(), 0);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Xi().ArticleExiste(francais));
  EXPECT_TRUE(D.Journal().empty());
}

}  // namespace ServicesMetaMatieresTest
