#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/tests/AbsencesEssai.h"
#include "foundation/Interface.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmRequeteHttpListesSimples.h"
#include "pages/tests/ConsultationEssai.h"
#include "platform/DocumentXml.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/forecast/TableTrv_LV1.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_Specialite.h"
#include "web/VlmXmlDonnee.h"

namespace VlmRequeteHttpListesSimplesTest {

std::string Texte(const Chaine& ATexte) { return VersUtf8(ATexte); }

class ListesSimples : public ::testing::Test {
 protected:
  ListesSimples() : Donnee(Ecole.B.Base), Liste(Ecole.B.Base, &Donnee, nullptr), Document(TDocumentXml::Creer()) {}

  // The answer of request T for a user of the space, its parameters the
  // children APlus of the request's root.
  template <class T>
  IXMLNode Appeler(TypeGenreEspace AEspace, uint32_t AUtilisateur, const Chaine& APlus) {
    return TraiterConsultationEssai<T>(Ecole.B.Base, Liste, Donnee, Document, AEspace, AUtilisateur, APlus);
  }
  std::string Ident(TXiClientServeur_* ATable, uint32_t ANumero) const {
    return std::to_string(ATable->GetIdentDeNumero(ANumero));
  }
  Chaine Ressource(int32_t AGenre, TXiClientServeur_* ATable, uint32_t ANumero) const {
    return u"<Ressource G=\"" + DepuisUtf8(std::to_string(AGenre)) + u"\" N=\"" +
           DepuisUtf8(ATable != nullptr ? Ident(ATable, ANumero) : "0") + u"\"/>";
  }
  // "G|L" of a node, then one "L" per child of the name given.
  static std::vector<std::string> Noeuds(const IXMLNode& APere, const Chaine& AChemin) {
    std::vector<std::string> noeuds;
    for (const IXMLNode& noeud : APere.SelectionnerNoeuds(AChemin)) {
      Chaine genre, libelle;
      noeud.LireAttribut(u"G", genre);
      noeud.LireAttribut(u"L", libelle);
      noeuds.push_back(Texte(genre) + "|" + Texte(libelle));
    }
    return noeuds;
  }

  AbsencesEssai::TEcoleAbsences Ecole;
  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
  IXMLDocument Document;
};

TEST_F(ListesSimples, NiveauxApresLeChoixDuNiveau) {
  TypeNiveau niveau{};
  niveau.Libelle = u"Sixième";
  CreerLigne(*Ecole.B->XiNiveau(), niveau);
  niveau.Libelle = u"";
  CreerLigne(*Ecole.B->XiNiveau(), niveau);
  const IXMLNode reponse = Appeler<TRequeteHttpListeNiveaux>(Espace_Parent, 0, u"");
  const std::vector<std::string> niveaux = Noeuds(reponse, u"Liste/Niveau");
  ASSERT_FALSE(niveaux.empty());
  EXPECT_EQ(niveaux.front(), "|Choix du niveau");
  Chaine n;
  reponse.SelectionnerNoeud(u"Liste/Niveau").LireAttribut(u"N", n);
  EXPECT_EQ(Texte(n), "0");
  EXPECT_EQ(niveaux.back(), "|Sixième");
  for (const std::string& libelle : niveaux) EXPECT_NE(libelle, "|") << "un niveau sans libellé est écrit";
}

// Each step of the orientation choice tree.
TEST_F(ListesSimples, ArbreDesOrientations) {
  TBaseXiTrvEssai& b = *Ecole.B.Base;
  TypeNiveau niveau{};
  niveau.Libelle = u"Troisième";
  const uint32_t troisieme = CreerLigne(*b.XiNiveau(), niveau);
  TypeOrientation orientation{};
  orientation.Libelle = u"Seconde générale";
  const uint32_t generale = CreerLigne(*b.XiOrientation(), orientation);
  orientation.Libelle = u"CAP";
  const uint32_t cap = CreerLigne(*b.XiOrientation(), orientation);
  for (const uint32_t o : {generale, cap}) {
    TypeRelationOrientationNiveau lien{};
    lien.NumeroNiveau = troisieme;
    lien.NumeroOrientation = o;
    CreerLigne(*b.XiRelationOrientationNiveau(), lien);
  }
  TypeSpecialite specialite{};
  specialite.Libelle = u"Cuisine";
  specialite.NumeroOrientation = cap;
  const uint32_t cuisine = CreerLigne(*b.XiSpecialite(), specialite);
  specialite.Libelle = u"Menuiserie";
  const uint32_t menuiserie = CreerLigne(*b.XiSpecialite(), specialite);
  TypeOption option{};
  option.Option1 = u"Pâtisserie";
  option.Option3 = u"Traiteur";
  TypeRelationSpecialiteOption specialiteOption{};
  specialiteOption.NumeroSpecialite = cuisine;
  specialiteOption.NumeroOption = CreerLigne(*b.XiOption(), option);
  const uint32_t patisserie = CreerLigne(*b.XiRelationSpecialiteOption(), specialiteOption);

  TypeEtablissement etablissement{};
  etablissement.Nom = u"Lycée Hugo";
  const uint32_t hugo = CreerLigne(*b.XiEtablissement(), etablissement);
  etablissement.Nom = u"Lycée Zola";
  const uint32_t zola = CreerLigne(*b.XiEtablissement(), etablissement);
  TypeLV1 langue{};
  langue.Libelle = u"Anglais";
  const uint32_t anglais = CreerLigne(*b.XiLV1(), langue);
  langue.Libelle = u"Allemand";
  const uint32_t allemand = CreerLigne(*b.XiLV1(), langue);
  for (const uint32_t l : {anglais, allemand}) {
    TypeRelationEtablissementLV1 lien{};
    lien.NumeroEtablissement = hugo;
    lien.NumeroLV1 = l;
    CreerLigne(*b.XiRelationEtablissementLV1(), lien);
  }
  TypeRelationOrientationEtablissement offreGenerale{};
  offreGenerale.NumeroOrientation = generale;
  offreGenerale.NumeroEtablissement = hugo;
  CreerLigne(*b.XiRelationOrientationEtablissement(), offreGenerale);
  TypeRelationSpecialiteEtablissement offreMenuiserie{};
  offreMenuiserie.NumeroSpecialite = menuiserie;
  offreMenuiserie.NumeroEtablissement = zola;
  CreerLigne(*b.XiRelationSpecialiteEtablissement(), offreMenuiserie);
  TypeRelationOptionEtablissement offrePatisserie{};
  offrePatisserie.NumeroRelationSpecialiteOption = patisserie;
  offrePatisserie.NumeroEtablissement = zola;
  CreerLigne(*b.XiRelationOptionEtablissement(), offrePatisserie);

  const struct {
    const char* Nom;
    Chaine Parametre;
    std::vector<std::string> Liste;
    std::vector<std::string> Ressources;
  } cas[] = {
      {"niveau absent", Ressource(6, nullptr, 0), {"6|"}, {}},
      {"niveau", Ressource(6, b.XiNiveau(), troisieme), {"7|Orientations"}, {"|Seconde générale", "|CAP"}},
      {"orientation avec spécialités",
       Ressource(7, b.XiOrientation(), cap),
       {"8|Spécialités"},
       {"|Cuisine", "|Menuiserie"}},
      {"orientation sans spécialité",
       Ressource(7, b.XiOrientation(), generale),
       {"10|Établissements"},
       {"|Lycée Hugo"}},
      {"spécialité avec options", Ressource(8, b.XiSpecialite(), cuisine), {"9|Options"}, {"|Pâtisserie - Traiteur"}},
      {"spécialité sans option",
       Ressource(8, b.XiSpecialite(), menuiserie),
       {"10|Listes des établissements pour la spécialité choisie"},
       {"|Lycée Zola"}},
      {"options",
       Ressource(9, b.XiRelationSpecialiteOption(), patisserie),
       {"10|Listes des établissements pour les options choisies"},
       {"|Lycée Zola"}},
      {"autre genre", Ressource(5, nullptr, 0), {}, {}},
      {"genre hors des ressources", Ressource(200, nullptr, 0), {}, {}},
  };
  for (const auto& c : cas) {
    const IXMLNode reponse = Appeler<TRequeteHttpListeOrientations>(Espace_Parent, 0, c.Parametre);
    EXPECT_EQ(Noeuds(reponse, u"ListeRessources"), c.Liste) << c.Nom;
    EXPECT_EQ(Noeuds(reponse, u"ListeRessources/Ressource"), c.Ressources) << c.Nom;
  }
  // An establishment's first modern languages, in the order of its links.
  const IXMLNode hugoNoeud =
      Appeler<TRequeteHttpListeOrientations>(Espace_Parent, 0, Ressource(7, b.XiOrientation(), generale))
          .SelectionnerNoeud(u"ListeRessources/Ressource");
  ASSERT_TRUE(hugoNoeud);
  const std::string lv1 = Texte(hugoNoeud.SelectionnerNoeud(u"LV1").Texte());
  EXPECT_TRUE(lv1 == "Anglais - Allemand" || lv1 == "Allemand - Anglais") << lv1;
  EXPECT_TRUE(hugoNoeud.SelectionnerNoeud(u"Departement"));
  EXPECT_TRUE(hugoNoeud.SelectionnerNoeud(u"Ville"));
  EXPECT_EQ(Texte(Appeler<TRequeteHttpListeOrientations>(Espace_Parent, 0,
                                                         Ressource(9, b.XiRelationSpecialiteOption(), patisserie))
                      .SelectionnerNoeud(u"ListeRessources/Ressource/LV1")
                      .Texte()),
            "");
  // A language link whose language is gone is an error of the request.
  TypeRelationEtablissementLV1 perdu{};
  perdu.NumeroEtablissement = zola;
  perdu.NumeroLV1 = 9999;
  CreerLigne(*b.XiRelationEtablissementLV1(), perdu);
  EXPECT_ANY_THROW(Appeler<TRequeteHttpListeOrientations>(Espace_Parent, 0,
                                                          Ressource(9, b.XiRelationSpecialiteOption(), patisserie)));
}

// The kinds a report card shows, in three groups written at their first
// kind; an empty list without a model.
TEST_F(ListesSimples, AppreciationsGeneralesDuBulletin) {
  TBaseXiTrvEssai& b = *Ecole.B.Base;
  TypeClasse classe{};
  classe.Nom = u"3A";
  classe.GenreNotation = TypeGenreNotation::Trimestrielle;
  const uint32_t numeroClasse = CreerLigne(*b.XiClasse(), classe);
  classe.Nom = u"3B";
  const uint32_t sansModele = CreerLigne(*b.XiClasse(), classe);
  TypePeriodeNotation periode{};
  periode.Libelle = u"Trimestre 1";
  const uint32_t trimestre = CreerLigne(*b.XiPeriodeNotation(), periode);
  const auto modele = [&](std::initializer_list<TypeAppreciationGenerale> AAffiches) {
    TypeBulletin bulletin{};
    bulletin.Nom = u"Modèle " + DepuisUtf8(std::to_string(b.XiBulletin()->PlusGrandNumero() + 1));
    for (int32_t genre = AG_Assiduite; genre <= AG_Mention; ++genre)
      bulletin.AppreciationsGenerales[genre].IntituleBulletin = u"Titre " + DepuisUtf8(std::to_string(genre));
    for (const TypeAppreciationGenerale genre : AAffiches) bulletin.AppreciationsGenerales[genre].Affiche = true;
    return CreerLigne(*b.XiBulletin(), bulletin);
  };
  TypeRelationPeriodeNotationClasse relation{};
  relation.NumeroClasse = numeroClasse;
  relation.NumeroPeriodeNotation = trimestre;
  const uint32_t numeroRelation = CreerLigne(*b.XiRelationPeriodeNotationClasse(), relation);

  const Chaine parametres = Ressource(1, b.XiClasse(), numeroClasse) + u"<Periode N=\"" +
                            DepuisUtf8(Ident(b.XiPeriodeNotation(), trimestre)) + u"\"/>";
  const struct {
    const char* Nom;
    std::initializer_list<TypeAppreciationGenerale> Affiches;
    std::vector<std::string> Groupes;
    std::vector<std::string> Genres;
  } cas[] = {
      {"vie scolaire seule", {AG_CPE}, {"3|Vie scolaire"}, {"6|Titre 6"}},
      {"mention puis commentaire",
       {AG_Mention, AG_Commentaire2, AG_Globale},
       {"1|Conseil de classe", "2|Commentaires"},
       {"2|Titre 2", "7|Titre 7", "4|Titre 4"}},
      {"mention seule après les commentaires",
       {AG_Commentaire1, AG_Mention},
       {"2|Commentaires", "1|Conseil de classe"},
       {"3|Titre 3", "7|Titre 7"}},
  };
  for (const auto& c : cas) {
    TypeRelationPeriodeNotationClasse ligne;
    ASSERT_TRUE(b.XiRelationPeriodeNotationClasse()->TryLireArticle(numeroRelation, ligne));
    ligne.NumeroBulletin = modele(c.Affiches);
    ASSERT_TRUE(b.XiRelationPeriodeNotationClasse()->ModifierArticle(numeroRelation, ligne)) << c.Nom;
    ASSERT_NE(TRelationPeriodeNotationClasse::NumeroBulletinDeClasse(numeroClasse, trimestre), 0u) << c.Nom;
    const IXMLNode reponse = Appeler<TRequeteHttpListeAppreciations>(Espace_Professeur, 0, parametres);
    EXPECT_EQ(Noeuds(reponse, u"Liste/Appreciation"), c.Groupes) << c.Nom;
    EXPECT_EQ(Noeuds(reponse, u"Liste/Appreciation/Appreciation"), c.Genres) << c.Nom;
  }
  const IXMLNode vide = Appeler<TRequeteHttpListeAppreciations>(
      Espace_Professeur, 0,
      Ressource(1, b.XiClasse(), sansModele) + u"<Periode N=\"" +
          DepuisUtf8(Ident(b.XiPeriodeNotation(), trimestre)) + u"\"/>");
  EXPECT_TRUE(vide.SelectionnerNoeud(u"Liste"));
  EXPECT_TRUE(vide.SelectionnerNoeuds(u"Liste/*").empty());
}

// Exemptions meeting the range, for a staff member who may consult them.
TEST_F(ListesSimples, DispensesDUnePeriode) {
  TBaseXiTrvEssai& b = *Ecole.B.Base;
  const uint32_t classe = Ecole.B.Classe(u"6A");
  const uint32_t eleve = Ecole.B.Eleve(u"MARTIN");
  Ecole.B.Appartenance(TypeGenreRessource::Classe, classe, eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
  const uint32_t sport = Ecole.Matiere(u"EPS");
  const uint32_t avant = Ecole.Dispense(eleve, sport, EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 12));
  const uint32_t dedans = Ecole.Dispense(eleve, sport, EncodeDate(2025, 10, 6), EncodeDate(2025, 10, 20));
  const uint32_t couvre = Ecole.Dispense(eleve, sport, EncodeDate(2025, 9, 1), EncodeDate(2026, 6, 30));
  Ecole.Dispense(eleve, sport, EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 12) - 1);
  Ecole.Dispense(eleve, sport, EncodeDate(2025, 10, 21), EncodeDate(2025, 10, 25));

  const auto personnel = [&](const char16_t* ANom, bool ADroit) {
    TypeAutorisationPersonnel profil{};
    profil.Libelle = ANom;
    profil.Autorisations[MCP_Net].AutAbsence.ConsulterDispense = ADroit;
    TypePersonnel ligne{};
    ligne.Nom = ANom;
    ligne.NumeroAutorisation = CreerLigne(*b.XiAutorisationPersonnel(), profil);
    const uint32_t numero = CreerLigne(*b.XiPersonnel(), ligne);
    TypeRelationPersonnelRessource lien{};
    lien.NumeroPersonnel = numero;
    lien.GenreRessource = TypeGenreRessource::Classe;
    lien.NumeroRessource = classe;
    CreerLigne(*b.XiRelationPersonnelRessource(), lien);
    return numero;
  };
  const uint32_t cpe = personnel(u"CPE", true);
  const uint32_t secretaire = personnel(u"SECRETAIRE", false);

  const Chaine dates = u"<DateDebut T=\"7\">12/10/2025</DateDebut><DateFin T=\"7\">20/10/2025</DateFin>";
  const auto dispenses = [&](uint32_t APersonnel) {
    const IXMLNode reponse = Appeler<TRequeteHttpDispenses>(Espace_Etablissement, APersonnel, dates);
    EXPECT_TRUE(reponse.SelectionnerNoeud(u"ListeDispenses"));
    return Noeuds(reponse, u"ListeDispenses/Dispense");
  };
  const auto genre = [](uint32_t ADispense) { return std::to_string(ADispense) + "|"; };
  EXPECT_EQ(dispenses(cpe), (std::vector<std::string>{genre(avant), genre(dedans), genre(couvre)}));
  EXPECT_TRUE(dispenses(secretaire).empty());
}

// The teachers' directories by "OngletEmail"; without it only the school's
// name.
TEST_F(ListesSimples, AnnuairesDesEmails) {
  const IXMLNode sansOnglet = Appeler<TRequeteHttpListeEmails>(Espace_Professeur, 0, u"");
  ASSERT_EQ(sansOnglet.SelectionnerNoeuds(u"*").size(), 1u) << Texte(sansOnglet.Xml());
  EXPECT_TRUE(sansOnglet.SelectionnerNoeud(u"UrlEmail"));
  const IXMLNode autreGenre = Appeler<TRequeteHttpListeEmails>(Espace_Professeur, 0, u"<OngletEmail G=\"6\"/>");
  EXPECT_EQ(autreGenre.SelectionnerNoeuds(u"*").size(), 1u);
}

// The date spans of the lesson-book pages: this month, the year, every
// month with an open day.
TEST_F(ListesSimples, ListeDesMois) {
  const IXMLNode reponse = Appeler<TRequeteHttpListeMois>(Espace_Eleve, 0, u"");
  const std::vector<std::string> periodes = Noeuds(reponse, u"ListePeriodes/Periode");
  ASSERT_GE(periodes.size(), 3u) << Texte(reponse.Xml());
  EXPECT_NE(periodes[0].find("Mois en cours"), std::string::npos) << periodes[0];
  EXPECT_NE(periodes[1].find("Année complète"), std::string::npos) << periodes[1];
}

}  // namespace VlmRequeteHttpListesSimplesTest
