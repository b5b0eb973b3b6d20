#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/XiClientServeurType.h"
#include "domain/VlmPeriodeNotation.h"
#include "foundation/ArrayOfNumero.h"
#include "foundation/XmlDonnees.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireXi.h"

namespace XmlUtilitaireXiTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// A plain row with an ident far from its number, so that a node carrying the
// number instead of the ident is caught.
template <class T>
uint32_t Ligne(TXiClientServeur<T>& ATable, T& ARecord) {
  ATable.SetDernierIdent(ATable.DernierIdent() + 1000);
  ARecord.Ident = ATable.NouvelIdent();
  return ATable.CreerArticle(ARecord);
}

class ArticlesXml : public ::testing::Test {
 protected:
  ArticlesXml() : Base(NouvelleBaseXiTrvEssai()) {
    Document = TXmlDonnees::Creer(Chaine(), Chaine(), true);
    Racine = TXmlDonnees::CreerRacine(Document, u"Racine");
    DUPONT = Eleve(u"DUPONT", u"Marie");
    ARNAUD = Eleve(u"ARNAUD", u"Paul");
    Donnee = std::make_unique<TXmlDonnee>(Base.get());
  }

  uint32_t Eleve(const char16_t* ANom, const char16_t* APrenom) {
    TypeEleve eleve{};
    eleve.Nom = ANom;
    eleve.Prenom = APrenom;
    return Ligne(*Base->XiEleve(), eleve);
  }
  uint32_t Ident(uint32_t ANumero) const { return Base->XiEleve()->GetIdentDeNumero(ANumero); }
  TXmlUtilitaireXiVlm& Eleves() const { return *Donnee->FEleve; }
  // The node as text, attributes in the order written.
  static std::string Xml(const IXMLNode& ANoeud) { return U8(ANoeud.Xml()); }
  IXMLNode Lire(const char16_t* AXml) {
    Document = TXmlDonnees::Creer(AXml, Chaine(), true);
    return Document.ElementDocument();
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  std::unique_ptr<TXmlDonnee> Donnee;
  IXMLDocument Document;
  IXMLNode Racine;
  uint32_t DUPONT = 0;
  uint32_t ARNAUD = 0;
};

TEST_F(ArticlesXml, CreerNoeudEcritLIdentJamaisLeNumero) {
  ASSERT_NE(Ident(DUPONT), DUPONT);
  const IXMLNode avecIndex = Eleves().CreerNoeud(Racine, u"Eleve", DUPONT, 4, u"", true, true);
  EXPECT_EQ(Xml(avecIndex), "<Eleve G=\"4\" N=\"" + std::to_string(Ident(DUPONT)) + "\" P=\"2\" L=\"DUPONT Marie\"/>");
  const IXMLNode sansIndex = Eleves().CreerNoeud(Racine, u"Autre", ARNAUD, -1, u"Paul", false, true);
  EXPECT_EQ(Xml(sansIndex), "<Autre N=\"" + std::to_string(Ident(ARNAUD)) + "\" L=\"Paul\"/>");
  // Number 0: N="0" and no label unless one is given; asked for, its
  // position is the rank of no article, 0.
  EXPECT_EQ(Xml(Eleves().CreerNoeud(Racine, u"Vide", 0, -1, u"", false, true)), "<Vide N=\"0\"/>");
  EXPECT_EQ(Xml(Eleves().CreerNoeud(Racine, u"Vide", 0, -1, u"", true, true)), "<Vide N=\"0\" P=\"0\"/>");
  EXPECT_EQ(Xml(Eleves().CreerNoeud(Racine, u"Vide", 0, 3, u"Aucun", false, true)),
            "<Vide G=\"3\" N=\"0\" L=\"Aucun\"/>");
}

TEST_F(ArticlesXml, SansDoublonLePremierNoeudEstRenduTelQuel) {
  const IXMLNode premier = Eleves().CreerNoeud(Racine, u"Eleve", DUPONT, 4, u"Premier", false, false);
  const IXMLNode second = Eleves().CreerNoeud(Racine, u"Eleve", DUPONT, 7, u"Second", true, false);
  EXPECT_TRUE(premier == second);
  EXPECT_EQ(Xml(second), "<Eleve G=\"4\" N=\"" + std::to_string(Ident(DUPONT)) + "\" L=\"Premier\"/>");
  EXPECT_EQ(Eleves().GetNbrNoeuds(Racine, u"Eleve"), 1u);
  Eleves().CreerNoeud(Racine, u"Eleve", DUPONT, 4, u"", false, true);
  EXPECT_EQ(Eleves().GetNbrNoeuds(Racine, u"Eleve"), 2u);
}

TEST_F(ArticlesXml, NumeroDUnNoeud) {
  const Chaine identDupont = UIntToStr(Ident(DUPONT));
  const IXMLNode racine =
      Lire((u"<R><Sans/><Zero N=\"0\"/><Bon N=\"" + identDupont + u"\"/><Inconnu N=\"999999\"/></R>").c_str());
  const struct {
    const char16_t* nom;
    bool resultat;
    uint32_t numero;
  } kCas[] = {
      {u"Sans", true, 0}, {u"Zero", true, 0}, {u"Bon", true, DUPONT}, {u"Inconnu", false, 0}, {u"Absent", false, 0}};
  for (const auto& c : kCas) {
    uint32_t numero = 77;
    EXPECT_EQ(Eleves().GetNumeroNoeud(numero, racine, c.nom), c.resultat) << U8(c.nom);
    EXPECT_EQ(numero, c.numero) << U8(c.nom);
    EXPECT_EQ(XmlLecture::Article(Eleves(), racine, c.nom),
              c.resultat ? std::optional<uint32_t>(c.numero) : std::nullopt);
  }
  // The ident of a row deleted since: false.
  ASSERT_TRUE(Base->XiEleve()->Supprimer(DUPONT));
  uint32_t numero = 77;
  EXPECT_FALSE(Eleves().GetNumeroNoeud(numero, racine, u"Bon"));
}

TEST_F(ArticlesXml, RechercheParNumeroGenreEtLibelle) {
  const IXMLNode racine = Lire((u"<R><E N=\"1\" G=\"2\" L=\"a&#10;b\"/><E N=\"" + UIntToStr(Ident(ARNAUD)) +
                                u"\" G=\"5\" L=\"Paul\"/><F N=\"" + UIntToStr(Ident(DUPONT)) + u"\"/></R>")
                                   .c_str());
  EXPECT_EQ(Xml(Eleves().GetNoeudParNumero(racine, u"E", ARNAUD)), Xml(racine.Enfants()[1]));
  EXPECT_FALSE(Eleves().GetNoeudParNumero(racine, u"E", DUPONT));
  EXPECT_TRUE(Eleves().ExisteNumero(racine, u"F", DUPONT));
  EXPECT_TRUE(Eleves().GetCategorieParGenre(racine, u"E", 5) == racine.Enfants()[1]);
  EXPECT_FALSE(Eleves().GetCategorieParGenre(racine, u"E", 9));
  // Labels compare as GetLibelle reads them: LF read as CR LF.
  EXPECT_TRUE(Eleves().GetCategorieParLibelle(racine, u"E", u"a\r\nb") == racine.Enfants()[0]);
  EXPECT_FALSE(Eleves().GetCategorieParLibelle(racine, u"E", u"a\nb"));
  Chaine libelle = u"x";
  EXPECT_TRUE(Eleves().GetLibelle(libelle, racine, u"Absent"));
  EXPECT_EQ(libelle, u"");
}

TEST_F(ArticlesXml, EtatsEtListes) {
  const Chaine a = UIntToStr(Ident(ARNAUD)), d = UIntToStr(Ident(DUPONT));
  const IXMLNode racine = Lire((u"<R><E N=\"" + d + u"\" E=\"1\"/><X N=\"" + a + u"\" E=\"2\"/><E N=\"0\" E=\"1\"/>" +
                                u"<E N=\"424242\" E=\"3\"/><E N=\"" + a + u"\" E=\"4\"/></R>")
                                   .c_str());
  const struct {
    const char16_t* valeur;
    TypeXmlEtatNoeud etat;
  } kEtats[] = {{u"0", XmlEtatNoeud_Aucun},       {u"1", XmlEtatNoeud_Creation}, {u"2", XmlEtatNoeud_Modification},
                {u"3", XmlEtatNoeud_Suppression}, {u"4", XmlEtatNoeud_Aucun},    {u"9", XmlEtatNoeud_Aucun}};
  for (const auto& c : kEtats) {
    const IXMLNode noeud = Lire((u"<R E=\"" + Chaine(c.valeur) + u"\"/>").c_str());
    TypeXmlEtatNoeud etat = XmlEtatNoeud_Suppression;
    EXPECT_TRUE(Eleves().GetEtat(etat, noeud, u""));
    EXPECT_EQ(etat, c.etat) << U8(c.valeur);
  }
  TypeXmlEtatNoeud etat = XmlEtatNoeud_Creation;
  EXPECT_FALSE(Eleves().GetEtat(etat, racine, u"Absent"));
  EXPECT_EQ(etat, XmlEtatNoeud_Aucun);

  const IXMLNode liste = Lire((u"<R><E N=\"" + d + u"\" E=\"1\"/><X N=\"" + a + u"\" E=\"2\"/><E N=\"0\" E=\"1\"/>" +
                               u"<E N=\"424242\" E=\"3\"/><E N=\"" + a + u"\" E=\"4\"/></R>")
                                  .c_str());
  auto idents = [&](ChaineVue ANom, ListeXmlEtatNoeud AEtats) {
    std::vector<uint32_t> valeurs;
    const TypeListeCardinal l = Eleves().GetListeIdents(liste, ANom, AEtats);
    for (int32_t i = 0; i < l.Count(); ++i) valeurs.push_back(l.Element(i));
    return valeurs;
  };
  EXPECT_EQ(idents(u"E", {}), (std::vector<uint32_t>{Ident(DUPONT), 424242, Ident(ARNAUD)}));
  EXPECT_EQ(idents(u"", {}), (std::vector<uint32_t>{Ident(DUPONT), Ident(ARNAUD), 424242, Ident(ARNAUD)}));
  EXPECT_EQ(idents(u"E", {XmlEtatNoeud_Creation}), (std::vector<uint32_t>{Ident(DUPONT)}));
  // E="4" reads as no state.
  EXPECT_EQ(idents(u"", {XmlEtatNoeud_Aucun, XmlEtatNoeud_Modification}),
            (std::vector<uint32_t>{Ident(ARNAUD), Ident(ARNAUD)}));

  TypeListeCardinal numeros;
  numeros.Ajouter(5);
  EXPECT_TRUE(Eleves().GetListeNumeroNoeud(numeros, liste, u"E", ListeXmlEtatNoeud()));
  ASSERT_EQ(numeros.Count(), 3);  // appended; the unknown ident skipped
  EXPECT_EQ(numeros.Element(1), DUPONT);
  EXPECT_EQ(numeros.Element(2), ARNAUD);
  TypeEnsembleCardinal ensemble;
  ensemble.Ajouter(5);
  EXPECT_TRUE(Eleves().GetListeNumeroNoeud(ensemble, liste, u"", ListeXmlEtatNoeud{XmlEtatNoeud_Modification}));
  EXPECT_EQ(ensemble.Count(), 1);  // made up from empty
  EXPECT_TRUE(ensemble.Contient(ARNAUD));
  TArrayOfNumero tableau(true, false);
  EXPECT_TRUE(Eleves().GetListeNumeroNoeud(tableau, liste, u"E"));
  EXPECT_EQ(tableau.GetNombreElements(), 2);
}

TEST_F(ArticlesXml, IdentsEcrits) {
  const IXMLNode racine = Lire(u"<R><E/></R>");
  EXPECT_TRUE(Eleves().SetNumeroNoeud(DUPONT, racine, u"E"));
  EXPECT_EQ(XmlLecture::Numero(racine, u"E"), Ident(DUPONT));
  EXPECT_TRUE(Eleves().SetIdent(12, racine, u"E"));
  EXPECT_EQ(XmlLecture::Numero(racine, u"E"), 12u);
  EXPECT_FALSE(Eleves().SetIdent(12, racine, u"Absent"));
}

TEST_F(ArticlesXml, NumerosVirtuels) {
  const char16_t* kXml =
      u"<R><Source N=\"-3\"/><Positif N=\"4\"/><Cible N=\"-3\"><A N=\"-3\"><B N=\"-3\"/><C N=\"-2\"/></A>"
      u"<D N=\"3\"/></Cible></R>";
  IXMLNode racine = Lire(kXml);
  IXMLNode cible = racine.Enfants()[2];
  EXPECT_TRUE(Eleves().RemplacerNumerosVirtuelsDeNumeroDeNoeud(cible, DUPONT, racine, u"Source"));
  const std::string i = std::to_string(Ident(DUPONT));
  EXPECT_EQ(Xml(cible), "<Cible N=\"-3\"><A N=\"" + i + "\"><B N=\"" + i + "\"/><C N=\"-2\"/></A><D N=\"3\"/></Cible>");
  for (const char16_t* source : {u"Positif", u"Absent"}) {
    racine = Lire(kXml);
    cible = racine.Enfants()[2];
    const std::string avant = Xml(cible);
    EXPECT_FALSE(Eleves().RemplacerNumerosVirtuelsDeNumeroDeNoeud(cible, DUPONT, racine, source));
    EXPECT_EQ(Xml(cible), avant);
  }
}

TEST_F(ArticlesXml, CategoriesSansConversion) {
  EXPECT_EQ(Xml(Eleves().CreerCategorie(Racine, u"C", 2, 17, u"lib", 3, false)),
            "<C G=\"2\" N=\"17\" P=\"3\" L=\"lib\"/>");
  EXPECT_EQ(Xml(Eleves().CreerCategorie(Racine, u"C", -1, -1, u"", -1, true)), "<C/>");
}

TEST_F(ArticlesXml, LibellesDesEntites) {
  TypeDiscipline discipline{};
  discipline.Nom = u"MATHS";
  const uint32_t sansLibelle = Ligne(*Base->XiDiscipline(), discipline);
  discipline.Nom = u"MATHS2";
  discipline.Libelle = u"Mathématiques";
  const uint32_t avecLibelle = Ligne(*Base->XiDiscipline(), discipline);
  ASSERT_NE(avecLibelle, 0u);
  TypeMetaMatiere meta{};
  meta.Libelle = u"FR";
  meta.LibelleLong = u"Français";
  const uint32_t metaMatiere = Ligne(*Base->XiMetaMatiere(), meta);
  TypeClasse classe{};
  classe.Nom = u"3A";
  const uint32_t numeroClasse = Ligne(*Base->XiClasse(), classe);
  TypeProfesseur professeur{};
  professeur.Nom = u"MARTIN";
  professeur.Prenom = u"Jean";
  const uint32_t numeroProfesseur = Ligne(*Base->XiProfesseur(), professeur);
  TypePeriodeNotation periode{};
  periode.Libelle = u"Trimestre 1";
  const uint32_t numeroPeriode = Ligne(*Base->XiPeriodeNotation(), periode);

  const struct {
    const TXmlUtilitaireXi* utilitaire;
    uint32_t numero;
    const char16_t* libelle;
  } kCas[] = {{Donnee->FDiscipline, sansLibelle, u"MATHS"},
              {Donnee->FDiscipline, avecLibelle, u"Mathématiques"},
              {Donnee->FMetaMatiere, metaMatiere, u"FR-Français"},
              {Donnee->FClasse, numeroClasse, u"3A"},
              {Donnee->FEleve, ARNAUD, u"ARNAUD Paul"},
              {Donnee->FProfesseur, numeroProfesseur, u"MARTIN J."},
              {Donnee->FPeriodeNotation, numeroPeriode, u"Trimestre 1"},
              {Donnee->FCahierDeTexte, 1, u""},
              // An article that does not exist: empty label, node still written.
              {Donnee->FMetaMatiere, 999, u""},
              {Donnee->FEleve, 999, u""},
              {Donnee->FDiscipline, 0, u""}};
  for (const auto& c : kCas) {
    EXPECT_EQ(U8(c.utilitaire->StrLibelle(c.numero)), U8(c.libelle)) << U8(c.utilitaire->ClassName());
    EXPECT_TRUE(c.utilitaire->CreerNoeud(Racine, u"N", c.numero, -1, u"", true, true));
  }
}

TEST_F(ArticlesXml, ChoixDePeriode) {
  TypePeriodeNotation periode{};
  periode.Libelle = u"S1";
  const uint32_t numero = Ligne(*Base->XiPeriodeNotation(), periode);
  const Chaine ident = UIntToStr(Base->XiPeriodeNotation()->GetIdentDeNumero(numero));
  const struct {
    const char16_t* genre;
    TypeChoixNotation choix;
  } kCas[] = {{u"4", TypeChoixNotation::ParPeriode},
              {u"1", TypeChoixNotation::AnneeComplete},
              {u"5", TypeChoixNotation::TousLesDevoirs}};
  for (const auto& c : kCas) {
    const IXMLNode noeud = Lire((u"<P G=\"" + Chaine(c.genre) + u"\" N=\"" + ident + u"\"/>").c_str());
    uint32_t n = 0;
    TypeChoixNotation choix = TypeChoixNotation::EntreDates;
    EXPECT_TRUE(Donnee->FPeriodeNotation->GetNumeroEtGenre(n, choix, noeud, u""));
    EXPECT_EQ(n, numero);
    EXPECT_EQ(choix, c.choix) << U8(c.genre);
  }
}

TEST_F(ArticlesXml, ComposantsParEspace) {
  TypeResponsable responsable{};
  responsable.Nom = u"DUPONT";
  const uint32_t parent = Ligne(*Base->XiResponsable(), responsable);
  TypeGroupe groupe{};
  groupe.NomVIRAMEL = u"G1";
  const uint32_t numeroGroupe = Ligne(*Base->XiGroupe(), groupe);
  auto noeud = [&](uint32_t AIdent, uint32_t AGenre) {
    return Lire((u"<M G=\"" + UIntToStr(AGenre) + u"\" N=\"" + UIntToStr(AIdent) + u"\"/>").c_str());
  };
  uint32_t numero = 0;
  TypeHttpRessource genre = HttpRessource_Cours;
  const IXMLNode parentNoeud = noeud(Base->XiResponsable()->GetIdentDeNumero(parent), 0);
  EXPECT_TRUE(Donnee->FUtilisateur->GetNumeroEtGenre(numero, genre, Mobile_Parent, parentNoeud, u""));
  EXPECT_EQ(numero, parent);
  EXPECT_EQ(genre, HttpRessource_Responsable);
  EXPECT_FALSE(Donnee->FUtilisateur->GetNumeroEtGenre(numero, genre, Espace_Commun, parentNoeud, u""));
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(genre, HttpRessource_Aucune);
  // In the parents' space the member is a pupil.
  const IXMLNode eleveNoeud = noeud(Ident(DUPONT), 0);
  EXPECT_TRUE(Donnee->FMembre->GetNumeroEtGenre(numero, genre, Espace_Parent, eleveNoeud, u""));
  EXPECT_EQ(numero, DUPONT);
  EXPECT_EQ(genre, HttpRessource_Eleve);
  EXPECT_FALSE(Donnee->FMembre->GetNumeroEtGenre(numero, genre, Espace_Academie, eleveNoeud, u""));
  EXPECT_EQ(genre, HttpRessource_Enseignant);

  EXPECT_TRUE(Donnee->FClasseGroupe->GetNumeroEtGenre(
      numero, genre, noeud(Base->XiGroupe()->GetIdentDeNumero(numeroGroupe), HttpRessource_Groupe), u""));
  EXPECT_EQ(numero, numeroGroupe);
  EXPECT_EQ(genre, HttpRessource_Groupe);
  EXPECT_FALSE(Donnee->FClasseGroupe->GetNumeroEtGenre(numero, genre, noeud(Ident(DUPONT), HttpRessource_Eleve), u""));
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(genre, HttpRessource_Aucune);
}

TEST_F(ArticlesXml, ParametresPublies) {
  TXiPublicationSurInternet& table = *Base->XiPublicationSurInternet();
  auto entree = [&](uint32_t APere, const char16_t* ANom, uint32_t AIndice, TypeHttpVariable AType,
                    const char16_t* AValeur, bool APublie) {
    TypePublicationSurInternet e{};
    e.IdentPere = APere;
    e.Nom = ANom;
    e.Indice = AIndice;
    e.TypeVariable = AType;
    e.Valeur = AValeur;
    e.Publie = Boolean(APublie);
    return table.GetIdentDeNumero(Ligne(table, e));
  };
  const uint32_t espace = entree(0, u"Espace", 2, TypeHttpCategorie, u"", true);
  entree(espace, u"Theme", 0, TypeHttpCardinal, u"7", true);
  entree(espace, u"Cache", 0, TypeHttpBoolean, u"true", false);
  const uint32_t onglet = entree(espace, u"Onglet", 12, TypeHttpCategorie, u"", true);
  entree(onglet, u"Titre", 0, TypeHttpString, u"Notes", true);

  const TXmlUtilitaireXiPublicationSurInternet& publication = *Donnee->FPublicationSurInternet;
  publication.AjouterParametres(Racine, espace, true, true);
  EXPECT_EQ(Xml(Racine),
            "<Racine><Espace G=\"2\"><Onglet G=\"12\"><Titre T=\"3\">Notes</Titre></Onglet>"
            "<Theme T=\"1\">7</Theme></Espace></Racine>");
  const IXMLNode tout = Lire(u"<R/>");
  publication.AjouterParametres(tout, espace, false, false);
  EXPECT_EQ(Xml(tout),
            "<R><Cache T=\"2\">true</Cache><Onglet G=\"12\"><Titre T=\"3\">Notes</Titre></Onglet>"
            "<Theme T=\"1\">7</Theme></R>");
}

}  // namespace

}  // namespace XmlUtilitaireXiTest
