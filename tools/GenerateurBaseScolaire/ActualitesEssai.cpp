#include "tools/GenerateurBaseScolaire/ActualitesEssai.h"

#include <initializer_list>

#include "base/BaseXiVlm.h"
#include "foundation/LoginCrypte.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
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
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"
#include "tools/GenerateurBaseScolaire/LignesEssai.h"

namespace GenerateurBaseScolaire {

namespace {

using GenreReponseEssai = TypeGenreReponseInternetInfosDiverses;

class TActualitesEssai {
 public:
  explicit TActualitesEssai(TBaseXiVlm& ABase) : b(ABase) {}

  void Ajouter() {
    Trouver();
    Publier();
    Coordonnees();
    Entreprise();
    DossierMedical();
    Actualites();
    Agenda();
  }

 private:
  // The fixture's rows, and the pupil's class and group of the year.
  void Trouver() {
    const auto individuDeLogin = [&](ChaineVue ALogin) {
      return ExigerLigneEssai<TXiAuthentifiant, TypeAuthentifiant>(
          *b.XiAuthentifiant(),
          [&](const TypeAuthentifiant& A) { return A.GenreAuthentifiant == GAut_Tarvik && A.Login.GetLogin() == ALogin; },
          ALogin);
    };
    const uint32_t loginEleve = individuDeLogin(u"ESSAI.ELEVE");
    Eleve = ExigerLigneEssai<TXiEleve, TypeEleve>(
        *b.XiEleve(), [&](const TypeEleve& A) { return A.NumeroAuthentifiant == loginEleve; }, u"l'élève");
    const uint32_t loginProfesseur = individuDeLogin(u"ESSAI.PROF");
    Professeur = ExigerLigneEssai<TXiProfesseur, TypeProfesseur>(
        *b.XiProfesseur(), [&](const TypeProfesseur& A) { return A.NumeroAuthentifiant == loginProfesseur; },
        u"l'enseignant");
    Responsable = ExigerLigneEssai<TXiResponsable, TypeResponsable>(
        *b.XiResponsable(), [](const TypeResponsable& A) { return A.Nom == u"ESSAI" && A.Prenoms == u"Claire"; },
        u"le parent");
    Personnel = ExigerLigneEssai<TXiPersonnel, TypePersonnel>(
        *b.XiPersonnel(), [](const TypePersonnel& A) { return A.Nom == u"ESSAI"; }, u"le personnel");
    MaitreDeStage = ExigerLigneEssai<TXiMaitreDeStage, TypeMaitreDeStage>(
        *b.XiMaitreDeStage(), [](const TypeMaitreDeStage& A) { return A.Nom == u"ESSAI"; }, u"le maître de stage");
    TParametresAnnee& annee = *b.ParametresAnnee();
    const TypeEnsembleCardinal classes = b.XiRelationRessourceEleve()->GetRessourcesDEleveSurPeriode(
        TypeGenreRessource::Classe, Eleve, annee.GetPremiereDate(), annee.GetDerniereDate());
    if (classes.Count() == 0) throw Exception(u"L'élève des comptes d'essai n'a pas de classe");
    Classe = classes.Element(0);
  }

  // A new base leaves the "my details" tabs of the families', pupils' and
  // companies' spaces unpublished; the school of the fixture publishes them.
  void Publier() {
    TXiPublicationSurInternet& publication = *b.XiPublicationSurInternet();
    const auto publier = [&](TypeGenreEspace AEspace, TypeGenreOngletInternet AOnglet) {
      const uint32_t numero = publication.GetNumeroDIdent(publication.IdentOngletDEspace(AEspace, AOnglet));
      if (numero == 0) throw Exception(u"La publication de la base n'a pas un onglet des pages d'essai");
      ModifierLigneEssai<TXiPublicationSurInternet, TypePublicationSurInternet>(
          publication, numero, [](TypePublicationSurInternet& N) {
            N.Publie = true;
            N.PublieModifie = true;
          });
    };
    for (const TypeGenreOngletInternet onglet :
         {Onglet_General_MesDonnees, Onglet_InfosPerso, Onglet_CompteEleve, Onglet_InfoMedicale})
      publier(Espace_Parent, onglet);
    for (const TypeGenreOngletInternet onglet : {Onglet_General_MesDonnees, Onglet_CompteGadget})
      publier(Espace_Eleve, onglet);
    for (const TypeGenreOngletInternet onglet : {Onglet_General_MesDonnees, Onglet_InfosPerso, Onglet_Entreprise})
      publier(Espace_Entreprise, onglet);
  }

  uint32_t NouvellesCoordonnees(ChaineVue AAdresse, ChaineVue AEmail, ChaineVue APortable) {
    return CreerLigneEssai<TXiCoordonnees, TypeCoordonnees>(*b.XiCoordonnees(), [&](TypeCoordonnees& C) {
      C.Adresse1 = Chaine(AAdresse);
      C.CodePostal = u"69001";
      C.Email = Chaine(AEmail);
      C.EmailAutorise = true;
      C.SMSAutorise = true;
      C.TelephonePortable.Indicatif = u"+33";
      C.TelephonePortable.Numero = Chaine(APortable);
      C.TelephoneFixe = u"0478000000";
      C.AutreTelephone = u"0478000001";
    });
  }

  void Coordonnees() {
    // The civilities the base may already have.
    const auto civilite = [&](ChaineVue ANom) {
      const uint32_t numero = ChercherLigneEssai<TXiCivilite, TypeCivilite>(
          *b.XiCivilite(), [&](const TypeCivilite& C) { return C.Nom == ANom; });
      return numero != 0 ? numero
                         : CreerLigneEssai<TXiCivilite, TypeCivilite>(*b.XiCivilite(), [&](TypeCivilite& C) { C.Nom = Chaine(ANom); });
    };
    Madame = civilite(u"Mme");
    Monsieur = civilite(u"M.");

    ModifierLigneEssai<TXiResponsable, TypeResponsable>(*b.XiResponsable(), Responsable, [&](TypeResponsable& R) {
      R.NumeroCivilite = Madame;
      R.NumeroCoordonnees = NouvellesCoordonnees(u"3 rue des Écoles", u"claire.essai@exemple.fr", u"0611000001");
      R.DestinataireInfosGenerales = true;
    });
    ModifierLigneEssai<TXiProfesseur, TypeProfesseur>(*b.XiProfesseur(), Professeur, [&](TypeProfesseur& P) {
      P.NumeroCivilite = Monsieur;
      P.NumeroCoordonnees = NouvellesCoordonnees(u"8 quai Pasteur", u"prof.essai@exemple.fr", u"0611000002");
      P.DestinataireInfosGenerales = true;
    });

    // School life: a function whose members may receive the families' mails.
    const uint32_t fonction = CreerLigneEssai<TXiFonctionPersonnel, TypeFonctionPersonnel>(
        *b.XiFonctionPersonnel(), [](TypeFonctionPersonnel& F) {
          F.Nom = u"Conseillère principale d'éducation";
          F.GenreFonction = FP_VieScolaire;
        });
    ModifierLigneEssai<TXiPersonnel, TypePersonnel>(*b.XiPersonnel(), Personnel, [&](TypePersonnel& P) {
      P.NumeroCivilite = Madame;
      P.NumeroFonction = fonction;
      P.NumeroCoordonnees = NouvellesCoordonnees(u"1 place de l'École", u"viesco.essai@exemple.fr", u"0611000003");
      P.DestinataireInfosGenerales = true;
      P.DestinataireInfosParent = true;
    });
  }

  void Entreprise() {
    const uint32_t tuteur = CreerLigneEssai<TXiFonctionEntreprise, TypeFonctionEntreprise>(
        *b.XiFonctionEntreprise(), [](TypeFonctionEntreprise& F) { F.Nom = u"Tuteur de stage"; });
    const uint32_t gerant = CreerLigneEssai<TXiFonctionEntreprise, TypeFonctionEntreprise>(
        *b.XiFonctionEntreprise(), [](TypeFonctionEntreprise& F) { F.Nom = u"Gérant"; });
    uint32_t numeroEntreprise = 0;
    ModifierLigneEssai<TXiMaitreDeStage, TypeMaitreDeStage>(*b.XiMaitreDeStage(), MaitreDeStage, [&](TypeMaitreDeStage& M) {
      M.NumeroCivilite = Monsieur;
      M.NumeroFonctionEntreprise = tuteur;
      M.NumeroCoordonnees = NouvellesCoordonnees(u"12 avenue des Ateliers", u"denis.essai@exemple.fr", u"0611000004");
      numeroEntreprise = M.NumeroEntreprise;
    });
    ModifierLigneEssai<TXiEntreprise, TypeEntreprise>(*b.XiEntreprise(), numeroEntreprise, [&](TypeEntreprise& E) {
      E.NumeroCoordonnees = NouvellesCoordonnees(u"12 avenue des Ateliers", u"contact@ateliers-essai.fr", u"");
      E.NumeroCiviliteResponsable = Madame;
      E.NomResponsable = u"ESSAI";
      E.PrenomResponsable = u"Hélène";
      E.NumeroFonctionResponsable = gerant;
      E.TelephoneFixeResponsable = u"0478000010";
      E.FaxResponsable = u"0478000011";
      E.EmailResponsable = u"helene.essai@ateliers-essai.fr";
      E.NoSIRET = u"12345678900011";
      E.NoURSSAF = u"690000000001";
    });
  }

  void DossierMedical() {
    const auto info = [&](TypeGenreInfoMedicale AGenre, ChaineVue ALibelle) {
      return CreerLigneEssai<TXiInfoMedicale, TypeInfoMedicale>(*b.XiInfoMedicale(), [&](TypeInfoMedicale& I) {
        I.TypeInfo = AGenre;
        I.Libelle = Chaine(ALibelle);
      });
    };
    const uint32_t arachide = info(IFM_Allergie, u"Arachide");
    info(IFM_Allergie, u"Pollen");
    info(IFM_Allergie, u"");
    info(IFM_Restriction, u"Sans porc");
    const uint32_t dossier = CreerLigneEssai<TXiDossierMedical, TypeDossierMedical>(*b.XiDossierMedical(), [](TypeDossierMedical& D) {
      D.NomMedecin = u"Dr Martin";
      D.TelephoneMedecin = u"0478112233";
      D.Commentaire = u"Suivi par l'infirmière";
      D.CommentaireParent = u"Asthme léger.\r\nVentoline dans le cartable.";
    });
    CreerLigneEssai<TXiRelationDossierInfoMedical, TypeRelationDossierInfoMedical>(
        *b.XiRelationDossierInfoMedical(), [&](TypeRelationDossierInfoMedical& R) {
          R.NumeroDossierMedical = dossier;
          R.NumeroInfoMedicale = arachide;
        });
    uint32_t regime = b.XiRegimeEleve()->NumeroRegimeDeLibelle(u"Demi-pensionnaire (essai)");
    if (regime == 0)
      regime = CreerLigneEssai<TXiRegimeEleve, TypeRegimeEleve>(*b.XiRegimeEleve(), [](TypeRegimeEleve& R) {
        R.LibelleCourt = u"DP";
        R.LibelleLong = u"Demi-pensionnaire (essai)";
        R.GenreRegime.Inclure(RepasMidi);
      });
    ModifierLigneEssai<TXiEleve, TypeEleve>(*b.XiEleve(), Eleve, [&](TypeEleve& E) {
      E.NumeroDossierMedical = dossier;
      E.ScolariteActive.NumeroRegimeEleve = regime;
    });
  }

  uint32_t Document(ChaineVue ALibelle, TypeNatureLienExterne ANature, ChaineVue AAdresse) {
    return CreerLigneEssai<TXiDocJointEtablissement, TypeDocJointEtablissement>(
        *b.XiDocJointEtablissement(), [&](TypeDocJointEtablissement& D) {
          D.LienExterne.NatureDocument = ANature;
          D.LienExterne.LibellePublie = Chaine(ALibelle);
          D.LienExterne.AdressePhysique = Chaine(AAdresse);
        });
  }

  uint32_t Actualite(uint32_t ACategorie, ChaineVue ATitre, GenreReponseEssai AGenre, TypeListeInternetPublics APublics,
                     uint32_t AEnumere = 0, TDateTime AFin = EncodeDate(2026, 7, 3)) {
    return CreerLigneEssai<TXiInternetInfosDiverses, TypeInternetInfosDiverses>(
        *b.XiInternetInfosDiverses(), [&](TypeInternetInfosDiverses& A) {
          A.NumeroCategorie = ACategorie;
          A.NumeroEnumere = AEnumere;
          A.Titre = Chaine(ATitre);
          A.TitreQuestion = AGenre == GenreReponseEssai::Aucune ? Chaine() : Chaine(u"Votre réponse");
          A.Signataire = u"Le principal";
          A.GenreReponse = AGenre;
          A.DateCreation = EncodeDate(2025, 8, 29);
          A.DateDePublicationDebut = EncodeDate(2025, 9, 1);
          A.DateDePublicationFin = AFin;
          A.InfoPubliee = true;
          A.TexteQuestion = u"<p>" + Chaine(ATitre) + u" : les informations utiles.</p>";
          A.TailleReponse = AGenre == GenreReponseEssai::Textuelle ? 500 : 0;
          A.ListePublics = APublics;
        });
  }

  void Public(uint32_t AActualite, TypeGenreInternetPublic AGenre, uint32_t ANumero, bool ALu) {
    CreerLigneEssai<TXiInternetRelationActualitePublic, TypeInternetRelationActualitePublic>(
        *b.XiInternetRelationActualitePublic(), [&](TypeInternetRelationActualitePublic& R) {
          R.NumeroInternetActualite = AActualite;
          R.GenrePublic = AGenre;
          R.NumeroPublic = ANumero;
          R.ActualiteLu = ALu;
        });
  }

  void Actualites() {
    const uint32_t vie = CreerLigneEssai<TXiInternetCategorie, TypeInternetCategorie>(
        *b.XiInternetCategorie(), [](TypeInternetCategorie& C) {
          C.Nom = u"Vie de l'établissement";
          C.Publiee = true;
        });
    const uint32_t archives = CreerLigneEssai<TXiInternetCategorie, TypeInternetCategorie>(
        *b.XiInternetCategorie(), [](TypeInternetCategorie& C) { C.Nom = u"Archives"; });
    const TypeListeInternetPublics familles{InternetPublic_Parent, InternetPublic_Eleve};

    const uint32_t rentree = Actualite(vie, u"Rentrée des classes", GenreReponseEssai::Aucune, familles);
    Public(rentree, InternetPublic_Classe, Classe, false);
    for (const char16_t* libelle : {u"Liste des fournitures", u"Règlement intérieur", u"Calendrier de l'année"}) {
      const uint32_t document = Document(libelle, DJ_Fichier, Chaine(libelle) + u".pdf");
      CreerLigneEssai<TXiInternetRelationActualiteDocJointEtablissement, TypeInternetRelationActualiteDocJointEtablissement>(
          *b.XiInternetRelationActualiteDocJointEtablissement(),
          [&](TypeInternetRelationActualiteDocJointEtablissement& R) {
            R.NumeroInternetActualite = rentree;
            R.NumeroDocJointEtablissement = document;
          });
    }

    const uint32_t sortie =
        Actualite(vie, u"Sortie au musée", GenreReponseEssai::OuiNon, TypeListeInternetPublics{InternetPublic_Parent});
    Public(sortie, InternetPublic_Classe, Classe, false);
    CreerLigneEssai<TXiInternetReponseQuest, TypeInternetReponseQuest>(*b.XiInternetReponseQuest(),
                                                             [&](TypeInternetReponseQuest& R) {
                                                               R.NumeroInternetInfosDiverses = sortie;
                                                               R.NumeroEleve = Eleve;
                                                               R.DateReponse = EncodeDate(2025, 9, 20);
                                                               R.ReponseEnumere.Inclure(1);
                                                               R.ReponseSurInternet = true;
                                                             });

    const uint32_t ateliers = CreerLigneEssai<TXiInternetEnumere, TypeInternetEnumere>(
        *b.XiInternetEnumere(), [](TypeInternetEnumere& E) {
          E.Nom = u"Ateliers du mercredi";
          E.ChoixMultiple = true;
        });
    uint32_t rang = 0;
    for (const char16_t* texte : {u"Théâtre", u"Chorale", u"Échecs"}) {
      ++rang;
      CreerLigneEssai<TXiInternetListeReponse, TypeInternetListeReponse>(*b.XiInternetListeReponse(),
                                                               [&](TypeInternetListeReponse& R) {
                                                                 R.NumeroEnumere = ateliers;
                                                                 R.RangAffiche = rang;
                                                                 R.Texte = texte;
                                                               });
    }
    const uint32_t atelier = Actualite(vie, u"Inscription aux ateliers", GenreReponseEssai::Enumere, familles, ateliers);
    Public(atelier, InternetPublic_Classe, Classe, false);

    const uint32_t ancienne = Actualite(archives, u"Fête de fin d'année", GenreReponseEssai::Aucune, familles);
    Public(ancienne, InternetPublic_Classe, Classe, false);

    // Around Wednesday 12 November: one item's publication ends that day,
    // another's the day before.
    const uint32_t collecte = Actualite(vie, u"Collecte solidaire", GenreReponseEssai::Aucune, familles,
                                        0, EncodeDate(2025, 11, 12));
    Public(collecte, InternetPublic_Classe, Classe, false);
    const uint32_t bourse = Actualite(vie, u"Bourse aux livres", GenreReponseEssai::Aucune, familles,
                                      0, EncodeDate(2025, 11, 11));
    Public(bourse, InternetPublic_Classe, Classe, false);

    const uint32_t reunion =
        Actualite(vie, u"Réunion pédagogique", GenreReponseEssai::Aucune, TypeListeInternetPublics{InternetPublic_Professeur});
    Public(reunion, InternetPublic_Professeur, Professeur, true);
  }

  uint32_t Evenement(ChaineVue ATitre, TDateTime ADebut, TDateTime AFin, TDateTime AHeureDebut, TDateTime AHeureFin,
                     bool ASansHoraire, int32_t ACouleur) {
    const uint32_t numero = CreerLigneEssai<TXiInternetEvenement, TypeInternetEvenement>(
        *b.XiInternetEvenement(), [&](TypeInternetEvenement& E) {
          E.Titre = Chaine(ATitre);
          E.DateDeDebut = ADebut;
          E.DateDeFin = AFin;
          E.HeureDeDebut = AHeureDebut;
          E.HeureDeFin = AHeureFin;
          E.SansHoraire = ASansHoraire;
          E.Couleur = ACouleur;
          E.Commentaire = u"<p>" + Chaine(ATitre) + u"</p>";
          E.Publie = true;
          E.ListePublics = TypeListeInternetPublics{InternetPublic_Parent, InternetPublic_Eleve};
        });
    CreerLigneEssai<TXiInternetRelationEvenementPublic, TypeInternetRelationEvenementPublic>(
        *b.XiInternetRelationEvenementPublic(), [&](TypeInternetRelationEvenementPublic& R) {
          R.NumeroInternetEvenement = numero;
          R.GenrePublic = InternetPublic_Classe;
          R.NumeroPublic = Classe;
        });
    return numero;
  }

  // Around the fixture week (week 11, 10 to 16 November 2025): a trip from
  // Friday 14 to Tuesday 18 over the weekend, a photo at a single time on
  // Wednesday 12, a sports day without times on Thursday 13.
  void Agenda() {
    const uint32_t voyage = Evenement(u"Voyage à Londres", EncodeDate(2025, 11, 14), EncodeDate(2025, 11, 18),
                                      EncodeTime(7, 30, 0, 0), EncodeTime(19, 0, 0, 0), false, 0x00C0FF);
    for (const uint32_t document : {Document(u"Programme du voyage", DJ_Fichier, u"Programme du voyage.pdf"),
                                    Document(u"Site du musée", DJ_URL, u"https://musee.exemple.fr")})
      CreerLigneEssai<TXiInternetRelationEvenementDocJointEtablissement,
                      TypeInternetRelationEvenementDocJointEtablissement>(
          *b.XiInternetRelationEvenementDocJointEtablissement(),
          [&](TypeInternetRelationEvenementDocJointEtablissement& R) {
            R.NumeroInternetEvenement = voyage;
            R.NumeroDocJointEtablissement = document;
          });
    Evenement(u"Photo de classe", EncodeDate(2025, 11, 12), EncodeDate(2025, 11, 12), EncodeTime(10, 30, 0, 0),
              EncodeTime(10, 30, 0, 0), false, 0x800000);
    Evenement(u"Journée sportive", EncodeDate(2025, 11, 13), EncodeDate(2025, 11, 13), 0, 0, true, 0x00FF00);
  }

  TBaseXiVlm& b;
  uint32_t Eleve = 0, Classe = 0, Professeur = 0, Responsable = 0, Personnel = 0, MaitreDeStage = 0, Madame = 0,
           Monsieur = 0;
};

}  // namespace

void AjouterActualitesEtInformationsEssai(TBaseXiVlm& ABase) { TActualitesEssai(ABase).Ajouter(); }

}  // namespace GenerateurBaseScolaire
