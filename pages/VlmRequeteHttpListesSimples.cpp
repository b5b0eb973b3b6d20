#include "pages/VlmRequeteHttpListesSimples.h"

#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "domain/VlmAutorisationPersonnel.h"
#include "pages/ListeUtilitaires.h"
#include "pages/RessourcesDossiersEtListes.h"
#include "pages/VlmUtilitaireHttpAbsence.h"
#include "pages/VlmUtilitaireHttpListe.h"
#include "pages/VlmUtilitaireHttpListeDEleve.h"
#include "pages/VlmUtilitaireHttpListeDeProfesseur.h"
#include "pages/VlmUtilitaireHttpListePeriodesNotation.h"
#include "pages/VlmUtilitaireHttpListeServices.h"
#include "queries/RequetesVisu_Option.h"
#include "queries/Requetes_Coordonnees.h"
#include "queries/Requetes_Etablissement.h"
#include "queries/Requetes_EtablissementBase.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/forecast/TableTrv_LV1.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_Specialite.h"
#include "web/HttpRessource.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpListeEleves, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpListeMatieres, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpListeServices, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpListeMois, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpListeEmails, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpListeNiveaux, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpListeOrientations, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpListeAppreciations, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpDispenses, TRequeteHttpConsultation, nullptr)

namespace {

const TXmlUtilitaireProduit& ProduitListesSimples() { return XmlLecture::Lecteur(); }

// The G of the request's child ANom when it lies within the resource kinds;
// HttpRessource_Aucune otherwise.
TypeHttpRessource GenreRessourceParametre(const IXMLNode& AParametres, ChaineVue ANom) {
  TypeHttpRessource genre = HttpRessource_Aucune;
  if (!ProduitListesSimples().GetGenreEnum(genre, AParametres, ANom, TypeInfo_TypeHttpRessource))
    genre = HttpRessource_Aucune;
  return genre;
}

}  // namespace

// ------------------------------------------------------------- delegating

void TRequeteHttpListeEleves::Traiter(TypeParametresHttpConsultation& AParametres) {
  FUtilitaires->UtilitaireListe()->AjouterListeEleves(AParametres.Noeud, AParametres.NoeudParametres,
                                                      AParametres.GenreEspace);
}

void TRequeteHttpListeMatieres::Traiter(TypeParametresHttpConsultation& AParametres) {
  FUtilitaires->UtilitaireListeDeProfesseur()->AjouterListeMatieres(AParametres.Noeud, AParametres.NoeudParametres,
                                                                    AParametres.GenreEspace, AParametres.NumeroMembre);
}

void TRequeteHttpListeServices::Traiter(TypeParametresHttpConsultation& AParametres) {
  FUtilitaires->UtilitaireListeServices()->AjouterListeServices(AParametres);
}

void TRequeteHttpListeMois::Traiter(TypeParametresHttpConsultation& AParametres) {
  FUtilitaires->UtilitaireListePeriodesNotation()->AjouterListePeriodes(
      AParametres.Noeud, cChoixMoisEnCours | cChoixAnneeComplete | cChoixMois, false);
}

// ------------------------------------------------------------- ListeEmails

void TRequeteHttpListeEmails::Traiter(TypeParametresHttpConsultation& AParametres) {
  Chaine etablissement;
  FBaseXiVlm->RequetesEtablissementBase()->NomEtablissementPrincipal(etablissement);
  ProduitListesSimples().CreerString(AParametres.Noeud, u"UrlEmail", etablissement);

  const TUtilitaireHttpListe& liste = *FUtilitaires->UtilitaireListe();
  switch (AParametres.GenreEspace) {
    case Espace_Professeur:
      switch (GenreRessourceParametre(AParametres.NoeudParametres, u"OngletEmail")) {
        case HttpRessource_Enseignant: liste.AjouterListeEmailsProfesseurs(AParametres); break;
        case HttpRessource_Eleve: liste.AjouterListeEmailsEleves(AParametres); break;
        case HttpRessource_Responsable: liste.AjouterListeEmailsResponsables(AParametres); break;
        default: break;
      }
      break;
    case Espace_Parent:
      switch (GenreRessourceParametre(AParametres.NoeudParametres, u"Ressource")) {
        case HttpRessource_Enseignant:
          FUtilitaires->UtilitaireListeDEleve()->AjouterListeEmailsProfesseurs(AParametres);
          break;
        case HttpRessource_Personnel: liste.AjouterListeEmailsPersonnels(AParametres); break;
        default: break;
      }
      break;
    case Espace_Etablissement: liste.AjouterListeEmailsResponsables(AParametres); break;
    default: break;
  }
}

// ------------------------------------------------------------- ListeNiveaux

void TRequeteHttpListeNiveaux::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode liste = ProduitListesSimples().CreerNoeud(AParametres.Noeud, u"Liste", -1, u"");
  FXmlDonnee->FNiveau->CreerNoeud(liste, u"Niveau", 0, -1, LoadResString(VlmHttpChoixDuNiveau), false, true);
  TXiNiveau* niveaux = FBaseXiVlm->XiNiveau();
  TDynArray<uint32_t> numeros;
  niveaux->GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros) {
    TypeNiveau niveau;
    if (!niveaux->TryLireArticle(numero, niveau) || niveau.Libelle.empty()) continue;
    FXmlDonnee->FNiveau->CreerNoeud(liste, u"Niveau", numero, -1, niveau.Libelle, false, true);
  }
}

// ---------------------------------------------------- PageListeOrientations

void TRequeteHttpListeOrientations::AjouterEtablissement(const IXMLNode& AListe, uint32_t AEtablissement) const {
  const IXMLNode noeud =
      FXmlDonnee->FEtablissement->CreerNoeud(AListe, u"Ressource", AEtablissement, -1, u"", false, true);
  TypeInfosAdresse adresse;
  FBaseXiVlm->RequetesEtablissement()->InfosAdresseEtablissement(AEtablissement, adresse);
  const TXmlUtilitaireProduit& produit = ProduitListesSimples();
  produit.CreerString(noeud, u"Departement", adresse.CodeDepartement);
  produit.CreerString(noeud, u"Ville", adresse.Ville);
  TCardinalDynArray langues;
  FBaseXiVlm->XiRelationEtablissementLV1()->NumerosLV1DEtablissement(AEtablissement, langues);
  Chaine lv1;
  for (const uint32_t langue : langues) {
    TypeLV1 ligne;
    FBaseXiVlm->XiLV1()->LireArticle(langue, ligne);
    if (!lv1.empty()) lv1 += u" - ";
    lv1 += ligne.Libelle;
  }
  produit.CreerString(noeud, u"LV1", lv1);
}

void TRequeteHttpListeOrientations::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& parametres = AParametres.NoeudParametres;
  const TypeHttpRessource genre = GenreRessourceParametre(parametres, u"Ressource");
  const TXmlUtilitaireXi* utilitaire = nullptr;
  switch (genre) {
    case HttpRessource_Niveau: utilitaire = FXmlDonnee->FNiveau; break;
    case HttpRessource_Orientation: utilitaire = FXmlDonnee->FOrientation; break;
    case HttpRessource_Specialite: utilitaire = FXmlDonnee->FSpecialite; break;
    case HttpRessource_OptionSpecialite: utilitaire = FXmlDonnee->FRelationSpecialiteOption; break;
    default:
      // Nothing but those four steps.
      return;
  }
  const uint32_t numero = XmlLecture::Article(*utilitaire, parametres, u"Ressource").value_or(0);
  const TXmlUtilitaireProduit& produit = ProduitListesSimples();
  TCardinalDynArray numeros;
  const auto listeEtablissements = [&](const TResourceString& ALibelle) {
    const IXMLNode liste =
        produit.CreerNoeud(AParametres.Noeud, u"ListeRessources", HttpRessource_Etablissement, LoadResString(ALibelle));
    for (const uint32_t etablissement : numeros) AjouterEtablissement(liste, etablissement);
  };

  switch (genre) {
    case HttpRessource_Niveau: {
      if (numero == 0) {
        produit.CreerNoeud(AParametres.Noeud, u"ListeRessources", HttpRessource_Niveau, u"");
        return;
      }
      const IXMLNode liste = produit.CreerNoeud(AParametres.Noeud, u"ListeRessources", HttpRessource_Orientation,
                                                LoadResString(VlmHttpListeOrientations));
      FBaseXiVlm->XiRelationOrientationNiveau()->NumerosOrientationsDeNiveau(numero, numeros);
      for (const uint32_t orientation : numeros)
        FXmlDonnee->FOrientation->CreerNoeud(liste, u"Ressource", orientation, -1, u"", false, true);
      return;
    }
    case HttpRessource_Orientation: {
      FBaseXiVlm->XiSpecialite()->NumerosSpecialitesDOrientation(numero, numeros);
      if (numeros.Length() == 0) {
        FBaseXiVlm->XiRelationOrientationEtablissement()->NumerosEtablissementsDOrientation(numero, numeros);
        listeEtablissements(VlmHttpListeEtablissements);
        return;
      }
      const IXMLNode liste = produit.CreerNoeud(AParametres.Noeud, u"ListeRessources", HttpRessource_Specialite,
                                                LoadResString(VlmHttpListeSpecialites));
      for (const uint32_t specialite : numeros)
        FXmlDonnee->FSpecialite->CreerNoeud(liste, u"Ressource", specialite, -1, u"", false, true);
      return;
    }
    case HttpRessource_Specialite: {
      TXiRelationSpecialiteOption* options = FBaseXiVlm->XiRelationSpecialiteOption();
      options->NumerosRelationsDeSpecialite(numero, numeros);
      if (numeros.Length() == 0) {
        FBaseXiVlm->XiRelationSpecialiteEtablissement()->NumerosEtablissementsDeSpecialite(numero, numeros);
        listeEtablissements(VlmHttpEtablissementsDeSpecialite);
        return;
      }
      const IXMLNode liste = produit.CreerNoeud(AParametres.Noeud, u"ListeRessources", HttpRessource_OptionSpecialite,
                                                LoadResString(VlmHttpListeOptions));
      for (const uint32_t relation : numeros) {
        TypeRelationSpecialiteOption ligne;
        if (!options->TryLireArticle(relation, ligne)) continue;
        FXmlDonnee->FRelationSpecialiteOption->CreerNoeud(
            liste, u"Ressource", relation, -1, FBaseXiVlm->RequetesVisuOption()->LibelleOption(ligne.NumeroOption),
            false, true);
      }
      return;
    }
    default:
      FBaseXiVlm->XiRelationOptionEtablissement()->NumerosEtablissementsDeRelationSpecialiteOption(numero, numeros);
      listeEtablissements(VlmHttpEtablissementsDOptions);
      return;
  }
}

// ------------------------------------------------------ ListeAprrecioations

void TRequeteHttpListeAppreciations::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& parametres = AParametres.NoeudParametres;
  // The class as its G names it, as the request check reads it.
  uint32_t classe = 0;
  TypeHttpRessource genre = HttpRessource_Aucune;
  if (!FXmlDonnee->FClasseGroupe->GetNumeroEtGenre(classe, genre, parametres, u"Ressource") ||
      genre != HttpRessource_Classe)
    classe = 0;
  const uint32_t periode = XmlLecture::Article(*FXmlDonnee->FPeriodeNotation, parametres, u"Periode").value_or(0);
  const TXmlUtilitaireProduit& produit = ProduitListesSimples();
  const IXMLNode liste = produit.CreerNoeud(AParametres.Noeud, u"Liste", -1, u"");

  TypeBulletin bulletin;
  const uint32_t numeroBulletin = TRelationPeriodeNotationClasse::NumeroBulletinDeClasse(classe, periode);
  if (numeroBulletin == 0 || !FBaseXiVlm->XiBulletin()->TryLireArticle(numeroBulletin, bulletin)) return;

  // The groups of the kinds, each written at the first kind it shows.
  struct TypeGroupe {
    int32_t Genre;
    const TResourceString* Libelle;
  };
  const auto groupeDe = [](TypeAppreciationGenerale AGenre) -> TypeGroupe {
    switch (AGenre) {
      case AG_Commentaire1:
      case AG_Commentaire2:
      case AG_Commentaire3: return {2, &VlmHttpGroupeCommentaires};
      case AG_CPE: return {3, &VlmHttpGroupeVieScolaire};
      default: return {1, &VlmHttpGroupeConseilDeClasse};
    }
  };
  IXMLNode groupes[4];
  for (int32_t genre = AG_Assiduite; genre <= AG_Mention; ++genre) {
    const TypeIntituleBulletin& intitule = bulletin.AppreciationsGenerales[genre];
    if (!intitule.Affiche) continue;
    const TypeGroupe groupe = groupeDe(static_cast<TypeAppreciationGenerale>(genre));
    IXMLNode& noeudGroupe = groupes[groupe.Genre];
    if (!noeudGroupe)
      noeudGroupe = produit.CreerNoeud(liste, u"Appreciation", groupe.Genre, LoadResString(*groupe.Libelle));
    produit.CreerNoeud(noeudGroupe, u"Appreciation", genre, intitule.IntituleBulletin);
  }
}

// ------------------------------------------------------------ PageDispenses

void TRequeteHttpDispenses::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& parametres = AParametres.NoeudParametres;
  const TDateTime debut = XmlLecture::DateTime(parametres, u"DateDebut", false).value_or(0);
  const TDateTime fin = XmlLecture::DateTime(parametres, u"DateFin", false).value_or(0);
  const IXMLNode liste = ProduitListesSimples().CreerNoeud(AParametres.Noeud, u"ListeDispenses", -1, u"");
  if (AParametres.GenreEspace == Espace_Etablissement &&
      !TAutorisationPersonnel::LaPersonneEstAutoriseeAConsulterLesDispenses(AParametres.NumeroUtilisateur))
    return;

  TXiDispense* dispenses = FBaseXiVlm->XiDispense();
  TDynArray<uint32_t> numeros;
  dispenses->GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros) {
    TypeDispense dispense;
    if (!dispenses->TryLireArticle(numero, dispense) || dispense.DateDebut > fin || dispense.DateFin < debut) continue;
    FUtilitaires->UtilitaireAbsence()->AjouterDispense(AParametres, liste, debut, fin, numero);
  }
}
