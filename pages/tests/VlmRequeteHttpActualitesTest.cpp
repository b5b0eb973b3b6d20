// The establishment's news and agenda: one news item with its question and
// documents, the categories with the user's news, the agenda week, and the
// display text of an event's period.
#include <gtest/gtest.h>

#include <string>

#include "datacore/ExceptionsXi.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmInternetCategorie.h"
#include "pages/VlmInternetEvenement.h"
#include "pages/VlmRequeteHttpActualitesActualite.h"
#include "pages/VlmRequeteHttpActualitesCategories.h"
#include "pages/VlmRequeteHttpAgenda.h"
#include "pages/VlmUtilitaireHttpActualites.h"
#include "platform/Conversions.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetEnumere.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetListeReponse.h"
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"
#include "tables/communication/TableTrv_InternetReponseQuest.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/reference/tests/LignesEssai.h"
#include "pages/tests/ConsultationEssai.h"
#include "pages/tests/FichierPublieEssai.h"

namespace VlmRequeteHttpActualitesTest {

using Genre = TypeGenreReponseInternetInfosDiverses;

bool Contient(const std::string& ATexte, const std::string& AFragment) {
  return ATexte.find(AFragment) != std::string::npos;
}

// Today is Wednesday 15 October 2025 (week 7). A pupil in class 4B and
// group G1 for the year.
struct TActualites : TConsultationEssai {
  explicit TActualites(TGestionnaireFichiersPubliesRurovEra* AFichiers = nullptr)
      : TConsultationEssai(EncodeDate(2025, 10, 15), AFichiers) {
    Eleve = Base.Eleve(u"ZOLA");
    Classe = Base.Classe(u"4B");
    Groupe = Base.Groupe(u"G1");
    Base.Appartenance(TypeGenreRessource::Classe, Classe, Eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    Base.Appartenance(TypeGenreRessource::Groupe, Groupe, Eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    Categorie = NouvelleCategorie(u"Vie du collège", true);
  }
  uint32_t NouvelleCategorie(const char16_t* ANom, bool APubliee) {
    TypeInternetCategorie categorie{};
    categorie.Nom = ANom;
    categorie.Publiee = APubliee;
    return CreerLigne(*Base->XiInternetCategorie(), categorie);
  }
  uint32_t Actualite(const char16_t* ATitre, Genre AGenre, TypeListeInternetPublics APublics,
                     TDateTime AFin = EncodeDate(2025, 12, 31), uint32_t ACategorie = 0) {
    TypeInternetInfosDiverses actualite{};
    actualite.NumeroCategorie = ACategorie != 0 ? ACategorie : Categorie;
    actualite.Titre = ATitre;
    actualite.TitreQuestion = u"Question";
    actualite.Signataire = u"La direction";
    actualite.TexteQuestion = u"<p>Texte</p>";
    actualite.GenreReponse = AGenre;
    actualite.DateDePublicationDebut = EncodeDate(2025, 10, 1);
    actualite.DateDePublicationFin = AFin;
    actualite.InfoPubliee = true;
    actualite.TailleReponse = 200;
    actualite.ListePublics = APublics;
    return CreerLigne(*Base->XiInternetInfosDiverses(), actualite);
  }
  void Public(uint32_t AActualite, TypeGenreInternetPublic AGenre, uint32_t ANumero, bool ALu = false) {
    TypeInternetRelationActualitePublic relation{};
    relation.NumeroInternetActualite = AActualite;
    relation.GenrePublic = AGenre;
    relation.NumeroPublic = ANumero;
    relation.ActualiteLu = ALu;
    CreerLigne(*Base->XiInternetRelationActualitePublic(), relation);
  }
  uint32_t Document(const char16_t* ALibelle, TypeNatureLienExterne ANature, uint32_t AFichier = 0) {
    TypeDocJointEtablissement document{};
    document.LienExterne.NatureDocument = ANature;
    document.LienExterne.LibellePublie = ALibelle;
    document.LienExterne.NumeroFichierExterne = AFichier;
    return CreerLigne(*Base->XiDocJointEtablissement(), document);
  }
  void Reponse(uint32_t AActualite, std::initializer_list<uint8_t> AChoix, const char16_t* ATexte = u"") {
    TypeInternetReponseQuest reponse{};
    reponse.NumeroInternetInfosDiverses = AActualite;
    reponse.NumeroEleve = Eleve;
    for (const uint8_t choix : AChoix) reponse.ReponseEnumere.Inclure(choix);
    reponse.TexteReponse = ATexte;
    CreerLigne(*Base->XiInternetReponseQuest(), reponse);
  }
  // The request of an item in a space: the parents name the pupil.
  std::string Item(TypeGenreEspace AEspace, uint32_t AActualite, uint32_t AUtilisateur = 1,
                   const TCallBackChiffrementUrl& ACallBack = nullptr) {
    const std::string signature = AEspace == Espace_Parent ? Signature(Onglet_Actualites, Base->XiEleve(), Eleve)
                                                           : Signature(Onglet_Actualites);
    return Executer<TRequeteHttpActualitesActualite>(
        AEspace, AEspace == Espace_Eleve ? Eleve : AUtilisateur,
        "<P>" + signature + "<Actualite N=\"" + Ident(Base->XiInternetInfosDiverses(), AActualite) + "\"/></P>",
        ACallBack, 7);
  }
  std::string Noeud(uint32_t AActualite, const char* ATitre) {
    return "<Actualite N=\"" + Ident(Base->XiInternetInfosDiverses(), AActualite) + "\" L=\"" + ATitre + "\">";
  }

  uint32_t Eleve = 0, Classe = 0, Groupe = 0, Categorie = 0;
};

const TypeListeInternetPublics cParentsEtEleves{InternetPublic_Parent, InternetPublic_Eleve};

// When an item is shown: a questionnaire only to families; today within its
// publication days; published, in a published category.
TEST(PageActualitesActualite, QuandLActualiteEstMontree) {
  TActualites e;
  const uint32_t cachee = e.NouvelleCategorie(u"Cachée", false);
  struct Cas {
    const char* Nom;
    uint32_t Actualite;
    TypeGenreEspace Espace;
    bool Montree;
  };
  const uint32_t information = e.Actualite(u"Info", Genre::Aucune, cParentsEtEleves);
  const uint32_t questionnaire = e.Actualite(u"Sondage", Genre::OuiNon, cParentsEtEleves);
  const uint32_t finitAujourdhui = e.Actualite(u"Aujourd'hui", Genre::Aucune, cParentsEtEleves, EncodeDate(2025, 10, 15));
  const uint32_t finiHier = e.Actualite(u"Hier", Genre::Aucune, cParentsEtEleves, EncodeDate(2025, 10, 14));
  const uint32_t categorieCachee =
      e.Actualite(u"Cachée", Genre::Aucune, cParentsEtEleves, EncodeDate(2025, 12, 31), cachee);
  TypeInternetInfosDiverses ligne;
  const uint32_t nonPubliee = e.Actualite(u"Brouillon", Genre::Aucune, cParentsEtEleves);
  e.Base->XiInternetInfosDiverses()->LireArticle(nonPubliee, ligne);
  ligne.InfoPubliee = false;
  e.Base->XiInternetInfosDiverses()->Modifier(nonPubliee, ligne);
  const uint32_t future = e.Actualite(u"Demain", Genre::Aucune, cParentsEtEleves);
  e.Base->XiInternetInfosDiverses()->LireArticle(future, ligne);
  ligne.DateDePublicationDebut = EncodeDate(2025, 10, 16);
  e.Base->XiInternetInfosDiverses()->Modifier(future, ligne);
  const Cas cas[] = {
      {"information, pupils", information, Espace_Eleve, true},
      {"questionnaire, pupils", questionnaire, Espace_Eleve, false},
      {"questionnaire, teachers", questionnaire, Espace_Professeur, false},
      {"questionnaire, parents", questionnaire, Espace_Parent, true},
      {"ends today", finitAujourdhui, Espace_Eleve, true},
      {"ended yesterday", finiHier, Espace_Eleve, false},
      {"starts tomorrow", future, Espace_Eleve, false},
      {"not published", nonPubliee, Espace_Eleve, false},
      {"hidden category", categorieCachee, Espace_Eleve, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(e.Item(c.Espace, c.Actualite) != "<R/>", c.Montree) << c.Nom;
}

// A yes/no question without the family's answer: not answered, two zeros;
// with it, its choice.
TEST(PageActualitesActualite, OuiNonAvecEtSansReponseDeLaFamille) {
  TActualites e;
  const uint32_t actualite = e.Actualite(u"Sortie", Genre::OuiNon, TypeListeInternetPublics{InternetPublic_Parent});
  const std::string sansReponse = e.Item(Espace_Parent, actualite);
  EXPECT_EQ(sansReponse, "<R>" + e.Noeud(actualite, "Sortie") +
                             "<Message T=\"3\">&lt;p&gt;Texte&lt;/p&gt;</Message><Signataire T=\"3\">La direction"
                             "</Signataire><TitreQuestion T=\"3\">Question</TitreQuestion><AvecReponse T=\"2\">false"
                             "</AvecReponse><TailleReponse T=\"1\">200</TailleReponse></Actualite><Reponse G=\"2\">"
                             "<Libelle T=\"3\">Oui</Libelle><Libelle T=\"3\">Non</Libelle><ValeurReponse T=\"15\">00"
                             "</ValeurReponse></Reponse></R>");
  e.Reponse(actualite, {2});
  const std::string avecReponse = e.Item(Espace_Parent, actualite);
  EXPECT_TRUE(Contient(avecReponse, "<AvecReponse T=\"2\">true</AvecReponse>")) << avecReponse;
  EXPECT_TRUE(Contient(avecReponse, "<ValeurReponse T=\"15\">01</ValeurReponse>")) << avecReponse;
}

// Outside the parents' space the kind is 0 and the read mark stands for the
// answer.
TEST(PageActualitesActualite, MarqueDeLectureHorsEspaceParents) {
  TActualites e;
  const uint32_t professeur = e.Base.Professeur(u"CURIE");
  const uint32_t actualite = e.Actualite(u"Conseil", Genre::Aucune, TypeListeInternetPublics{InternetPublic_Professeur});
  e.Public(actualite, InternetPublic_Professeur, professeur, true);
  const std::string lue = e.Item(Espace_Professeur, actualite, professeur);
  EXPECT_TRUE(Contient(lue, "<AvecReponse T=\"2\">true</AvecReponse>")) << lue;
  EXPECT_TRUE(Contient(lue, "<Reponse G=\"0\"/>")) << lue;
  const std::string autre = e.Item(Espace_Professeur, actualite, e.Base.Professeur(u"PASTEUR"));
  EXPECT_TRUE(Contient(autre, "<AvecReponse T=\"2\">false</AvecReponse>")) << autre;
}

// A list question: its choices in display order, the family's choices on
// 80 elements, whether several may be chosen; a text question its text.
TEST(PageActualitesActualite, QuestionsAListeEtTextuelle) {
  TActualites e;
  TypeInternetEnumere enumere{};
  enumere.Nom = u"Jours";
  enumere.ChoixMultiple = true;
  const uint32_t liste = CreerLigne(*e.Base->XiInternetEnumere(), enumere);
  const char16_t* jours[] = {u"Mardi", u"Lundi", u"Jeudi"};
  for (uint32_t rang = 0; rang < 3; ++rang) {
    TypeInternetListeReponse choix{};
    choix.NumeroEnumere = liste;
    choix.RangAffiche = rang == 0 ? 2 : (rang == 1 ? 1 : 3);
    choix.Texte = jours[rang];
    CreerLigne(*e.Base->XiInternetListeReponse(), choix);
  }
  const uint32_t actualite = e.Actualite(u"Atelier", Genre::Enumere, TypeListeInternetPublics{InternetPublic_Parent});
  TypeInternetInfosDiverses ligne;
  e.Base->XiInternetInfosDiverses()->LireArticle(actualite, ligne);
  ligne.NumeroEnumere = liste;
  e.Base->XiInternetInfosDiverses()->Modifier(actualite, ligne);
  e.Reponse(actualite, {1, 3});
  const std::string page = e.Item(Espace_Parent, actualite);
  EXPECT_TRUE(Contient(page, "<Reponse G=\"3\"><Libelle T=\"3\">Lundi</Libelle><Libelle T=\"3\">Mardi</Libelle>"
                             "<Libelle T=\"3\">Jeudi</Libelle><ValeurReponse T=\"15\">101" +
                                 std::string(77, '0') +
                                 "</ValeurReponse><ChoixMultiple T=\"2\">true</ChoixMultiple></Reponse>"))
      << page;

  const uint32_t texte = e.Actualite(u"Avis", Genre::Textuelle, TypeListeInternetPublics{InternetPublic_Parent});
  e.Reponse(texte, {}, u"Très bien");
  EXPECT_TRUE(Contient(e.Item(Espace_Parent, texte),
                       "<Reponse G=\"1\"><ValeurReponse T=\"3\">Très bien</ValeurReponse></Reponse>"));
  // A list that no longer exists: the frame's error node.
  e.Base->XiInternetInfosDiverses()->LireArticle(actualite, ligne);
  ligne.Titre = u"Sans liste";
  ligne.NumeroEnumere = 987654;
  const uint32_t sansListe = CreerLigne(*e.Base->XiInternetInfosDiverses(), ligne);
  EXPECT_TRUE(Contient(e.Item(Espace_Parent, sansListe), "<MessageErreur/>"));
}

TEST(PageActualitesActualite, TroisDocumentsJoints) {
  TActualites e;
  const uint32_t actualite = e.Actualite(u"Rentrée", Genre::Aucune, cParentsEtEleves);
  for (const char16_t* libelle : {u"Liste", u"Menu", u"Horaires"}) {
    TypeInternetRelationActualiteDocJointEtablissement lien{};
    lien.NumeroInternetActualite = actualite;
    lien.NumeroDocJointEtablissement = e.Document(libelle, DJ_Fichier);
    CreerLigne(*e.Base->XiInternetRelationActualiteDocJointEtablissement(), lien);
  }
  const std::string page = e.Item(Espace_Eleve, actualite);
  // No file is published here: the URLs are empty.
  EXPECT_TRUE(Contient(page, "<Url T=\"17\">Liste####</Url><Url T=\"17\">Menu####</Url><Url T=\"17\">Horaires####"
                             "</Url></Actualite>"))
      << page;
}

// A published file's URL goes through the session's URL cipher.
TEST(PageActualitesActualite, UrlDuFichierChiffreePourLaSession) {
  TGestionnaireFichiersPubliesRurovEra fichiers;
  TActualites e(&fichiers);
  TXiFichierExterne* table = e.Base->XiFichierExterne();
  PublierDocJointsEssai(*table);
  TypeFichierExterne fichier{};
  fichier.Genre = 1;
  fichier.CheminRelatif = u"Menu.PDF";
  fichier.Taille = 7;
  fichier.Checksum = u"0CC175B9";
  const uint32_t numero = CreerLigne(*table, fichier);
  fichiers.DemarrerSynchronisation(e.Base.Base, table);
  const uint32_t actualite = e.Actualite(u"Menus", Genre::Aucune, cParentsEtEleves);
  TypeInternetRelationActualiteDocJointEtablissement lien{};
  lien.NumeroInternetActualite = actualite;
  lien.NumeroDocJointEtablissement = e.Document(u"Menu", DJ_Fichier, numero);
  CreerLigne(*e.Base->XiInternetRelationActualiteDocJointEtablissement(), lien);
  const std::string page = e.Item(Espace_Eleve, actualite, 1, [](const Chaine& AChemin, uint32_t ASession) {
    return u"secure/" + AChemin + u"?Session=" + IntToStr(ASession);
  });
  EXPECT_TRUE(Contient(page, "<Url T=\"17\">Menu####secure/FichiersExternes/docjoint/menu.pdf?Session=7</Url>"))
      << page;
  // The manager lets go of the table before the base goes.
  fichiers.StopperSynchronisation();
}

// The categories list starts with "Non lues"; the news of the pupil's class
// and group, each once, for the space's audience (families also every
// questionnaire), with their answer or read mark.
TEST(PageActualitesCategories, CategoriesEtActualitesDeLEleve) {
  TActualites e;
  e.NouvelleCategorie(u"Brouillons", false);
  const uint32_t pourTous = e.Actualite(u"Pour tous", Genre::Aucune, cParentsEtEleves);
  const uint32_t pourParents = e.Actualite(u"Parents", Genre::Aucune, TypeListeInternetPublics{InternetPublic_Parent});
  const uint32_t sondage = e.Actualite(u"Sondage", Genre::OuiNon, TypeListeInternetPublics{InternetPublic_Eleve});
  const uint32_t autreClasse = e.Actualite(u"Autre", Genre::Aucune, cParentsEtEleves);
  e.Public(pourTous, InternetPublic_Classe, e.Classe);
  e.Public(pourTous, InternetPublic_Groupe, e.Groupe);
  e.Public(pourParents, InternetPublic_Groupe, e.Groupe);
  e.Public(sondage, InternetPublic_Classe, e.Classe);
  e.Public(autreClasse, InternetPublic_Classe, e.Base.Classe(u"3A"));
  e.Reponse(sondage, {1});
  const auto page = [&](TypeGenreEspace AEspace) {
    const std::string signature = AEspace == Espace_Parent ? e.Signature(Onglet_Actualites, e.Base->XiEleve(), e.Eleve)
                                                           : e.Signature(Onglet_Actualites);
    return e.Executer<TRequeteHttpActualitesCategories>(AEspace, AEspace == Espace_Eleve ? e.Eleve : 1,
                                                        "<P>" + signature + "</P>");
  };
  const std::string categorie = "<Categorie N=\"" + e.Ident(e.Base->XiInternetCategorie(), e.Categorie) + "\"";
  const auto actualite = [&](uint32_t ANumero, const char* ATitre, bool AReponse) {
    return "<Actualite N=\"" + e.Ident(e.Base->XiInternetInfosDiverses(), ANumero) + "\" L=\"" + ATitre + "\">" +
           categorie + " L=\"Vie du collège\"/><AvecReponse T=\"2\">" + (AReponse ? "true" : "false") +
           "</AvecReponse></Actualite>";
  };
  EXPECT_EQ(page(Espace_Parent), "<R><ListeCategories><Categorie N=\"0\" L=\"Non lues\"/>" + categorie +
                                     " L=\"Vie du collège\"><Image T=\"3\"></Image></Categorie></ListeCategories>"
                                     "<ListeActualites>" +
                                     actualite(pourTous, "Pour tous", false) + actualite(sondage, "Sondage", true) +
                                     actualite(pourParents, "Parents", false) + "</ListeActualites></R>");
  EXPECT_EQ(page(Espace_Eleve), "<R><ListeCategories><Categorie N=\"0\" L=\"Non lues\"/>" + categorie +
                                    " L=\"Vie du collège\"><Image T=\"3\"></Image></Categorie></ListeCategories>"
                                    "<ListeActualites>" +
                                    actualite(pourTous, "Pour tous", false) + "</ListeActualites></R>");
}

TEST(InternetCategorie, PublieeEtNom) {
  TActualites e;
  const uint32_t cachee = e.NouvelleCategorie(u"Cachée", false);
  EXPECT_TRUE(TInternetCategorie::EstPublie(e.Categorie));
  EXPECT_FALSE(TInternetCategorie::EstPublie(cachee));
  EXPECT_FALSE(TInternetCategorie::EstPublie(987654));
  EXPECT_EQ(VersUtf8(TInternetCategorie::StrNom(cachee)), "Cachée");
  EXPECT_THROW(TInternetCategorie::StrNom(987654), EExceptionArticleInexistant);
}

TEST(PageActualitesCategories, NonLuesToujoursEnPremier) {
  TConsultationEssai e;
  EXPECT_EQ(e.Executer<TRequeteHttpActualitesCategories>(Espace_Professeur, 1,
                                                         "<P>" + e.Signature(Onglet_Actualites) + "</P>"),
            "<R><ListeCategories><Categorie N=\"0\" L=\"Non lues\"/></ListeCategories><ListeActualites/></R>");
}

// The agenda of week 5 (29 September to 5 October) and week 6.
struct TAgenda : TActualites {
  uint32_t Evenement(const char16_t* ATitre, TDateTime ADebut, TDateTime AFin, TDateTime AHeureDebut,
                     TDateTime AHeureFin, bool ASansHoraire, bool APublie = true) {
    TypeInternetEvenement evenement{};
    evenement.Titre = ATitre;
    evenement.DateDeDebut = ADebut;
    evenement.DateDeFin = AFin;
    evenement.HeureDeDebut = AHeureDebut;
    evenement.HeureDeFin = AHeureFin;
    evenement.SansHoraire = ASansHoraire;
    evenement.Couleur = 0x00FFFF;
    evenement.Commentaire = u"Salle B";
    evenement.Publie = APublie;
    evenement.ListePublics = TypeListeInternetPublics{InternetPublic_Eleve};
    const uint32_t numero = CreerLigne(*Base->XiInternetEvenement(), evenement);
    TypeInternetRelationEvenementPublic relation{};
    relation.NumeroInternetEvenement = numero;
    relation.GenrePublic = InternetPublic_Classe;
    relation.NumeroPublic = Classe;
    CreerLigne(*Base->XiInternetRelationEvenementPublic(), relation);
    return numero;
  }
  std::string Semaine(uint32_t ASemaine) {
    return Executer<TRequeteHttpAgenda>(Espace_Eleve, Eleve,
                                        "<P>" + Signature(Onglet_Agenda) + "<NumeroSemaine T=\"1\">" +
                                            std::to_string(ASemaine) + "</NumeroSemaine></P>");
  }
};

TEST(PageAgenda, EvenementSurUnWeekEndCoupeALaSemaine) {
  TAgenda e;
  const uint32_t sortie = e.Evenement(u"Sortie", EncodeDate(2025, 10, 3), EncodeDate(2025, 10, 7), EncodeTime(8, 0, 0, 0),
                                      EncodeTime(17, 30, 0, 0), false);
  const uint32_t fichier = e.Document(u"Programme", DJ_Fichier);
  const uint32_t site = e.Document(u"Site", DJ_URL);
  for (const uint32_t document : {fichier, site}) {
    TypeInternetRelationEvenementDocJointEtablissement lien{};
    lien.NumeroInternetEvenement = sortie;
    lien.NumeroDocJointEtablissement = document;
    CreerLigne(*e.Base->XiInternetRelationEvenementDocJointEtablissement(), lien);
  }
  e.Evenement(u"Brouillon", EncodeDate(2025, 11, 3), EncodeDate(2025, 11, 3), 0, 0, true, false);
  e.Evenement(u"Cross", EncodeDate(2025, 11, 20), EncodeDate(2025, 11, 20), 0, 0, true);
  const std::string noeud = "<Evenement N=\"" + e.Ident(e.Base->XiInternetEvenement(), sortie) + "\" L=\"Sortie\">";
  const std::string suite = "<Periode T=\"3\">Du 03 octobre à 8h00 au 07 octobre à 17h30</Periode><Commentaire "
                            "T=\"3\">Salle B</Commentaire><CouleurCellule T=\"4\">#FFFF00</CouleurCellule>"
                            "<CouleurTexte T=\"4\">#000000</CouleurTexte>";
  const std::string piece = "<PieceJointe G=\"1\" N=\"" + e.Ident(e.Base->XiDocJointEtablissement(), fichier) +
                            "\" L=\"Programme\"><Url T=\"3\"></Url></PieceJointe></Evenement>";
  EXPECT_EQ(e.Semaine(5), "<R><ListeEvenements>" + noeud +
                              "<DateDebut T=\"7\">03/10/2025 08:00:00</DateDebut><DateFin T=\"7\">05/10/2025</DateFin>" +
                              suite +
                              "<DepasseDebSemaine T=\"2\">false</DepasseDebSemaine><DepasseFinSemaine T=\"2\">true"
                              "</DepasseFinSemaine>" +
                              piece + "</ListeEvenements><DomaineDePresence T=\"8\">[5..6,12]</DomaineDePresence></R>");
  EXPECT_EQ(e.Semaine(6), "<R><ListeEvenements>" + noeud +
                              "<DateDebut T=\"7\">06/10/2025</DateDebut><DateFin T=\"7\">07/10/2025 17:30:00</DateFin>" +
                              suite +
                              "<DepasseDebSemaine T=\"2\">true</DepasseDebSemaine><DepasseFinSemaine T=\"2\">false"
                              "</DepasseFinSemaine>" +
                              piece + "</ListeEvenements><DomaineDePresence T=\"8\">[5..6,12]</DomaineDePresence></R>");
  EXPECT_EQ(e.Semaine(8), "<R><ListeEvenements/><DomaineDePresence T=\"8\">[5..6,12]</DomaineDePresence></R>");
}

// Events of the teachers' space are those addressed to the teacher himself.
TEST(PageAgenda, EvenementsDeLEnseignant) {
  TAgenda e;
  const uint32_t professeur = e.Base.Professeur(u"CURIE");
  const uint32_t pourLaClasse = e.Evenement(u"Classe", EncodeDate(2025, 10, 2), EncodeDate(2025, 10, 2), 0, 0, true);
  const uint32_t conseil = e.Evenement(u"Conseil", EncodeDate(2025, 10, 2), EncodeDate(2025, 10, 2), 0, 0, true);
  TypeInternetRelationEvenementPublic relation{};
  relation.NumeroInternetEvenement = conseil;
  relation.GenrePublic = InternetPublic_Professeur;
  relation.NumeroPublic = professeur;
  CreerLigne(*e.Base->XiInternetRelationEvenementPublic(), relation);
  const std::string page = e.Executer<TRequeteHttpAgenda>(
      Espace_Professeur, professeur, "<P>" + e.Signature(Onglet_Agenda) + "<NumeroSemaine T=\"1\">5</NumeroSemaine></P>");
  EXPECT_TRUE(Contient(page, "L=\"Conseil\"")) << page;
  EXPECT_FALSE(Contient(page, "N=\"" + e.Ident(e.Base->XiInternetEvenement(), pourLaClasse) + "\"")) << page;
  // An event that no longer exists: the frame's error node.
  relation.NumeroInternetEvenement = 987654;
  CreerLigne(*e.Base->XiInternetRelationEvenementPublic(), relation);
  EXPECT_TRUE(Contient(e.Executer<TRequeteHttpAgenda>(Espace_Professeur, professeur,
                                                      "<P>" + e.Signature(Onglet_Agenda) +
                                                          "<NumeroSemaine T=\"1\">5</NumeroSemaine></P>"),
                       "<MessageErreur/>"));
}

TEST(InternetEvenement, StrPeriode) {
  struct Cas {
    TDateTime Debut, Fin, HeureDebut, HeureFin;
    bool SansHoraire;
    const char* Attendu;
  };
  const TDateTime lundi = EncodeDate(2025, 10, 6);
  const Cas cas[] = {
      {lundi, lundi, EncodeTime(10, 30, 0, 0), EncodeTime(10, 30, 0, 0), false, "A 10h30"},
      {lundi, lundi, EncodeTime(9, 5, 0, 0), EncodeTime(12, 0, 0, 0), false, "De 9h05 à 12h00"},
      {lundi, lundi, EncodeTime(9, 0, 0, 0), EncodeTime(12, 0, 0, 0), true, ""},
      {lundi, lundi + 3, 0, 0, true, "Du 06 octobre au 09 octobre"},
      {lundi - 37, lundi + 1, EncodeTime(14, 0, 0, 0), EncodeTime(8, 15, 0, 0), false,
       "Du 30 août à 14h00 au 07 octobre à 8h15"},
  };
  for (const Cas& c : cas) {
    TypeInternetEvenement evenement{};
    evenement.DateDeDebut = c.Debut;
    evenement.DateDeFin = c.Fin;
    evenement.HeureDeDebut = c.HeureDebut;
    evenement.HeureDeFin = c.HeureFin;
    evenement.SansHoraire = c.SansHoraire;
    EXPECT_EQ(VersUtf8(TInternetEvenement::StrPeriode(evenement)), c.Attendu);
  }
}

}  // namespace VlmRequeteHttpActualitesTest
