#include "pages/VlmRequeteHttpActualitesCategories.h"

#include "base/BaseXiVlm.h"
#include "pages/ListeUtilitaires.h"
#include "pages/RessourcesComptesEtActualites.h"
#include "pages/VlmInternetCategorie.h"
#include "pages/VlmUtilitaireHttpActualites.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetReponseQuest.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpActualitesCategories, TRequeteHttpConsultation, nullptr)

void TRequeteHttpActualitesCategories::Traiter(TypeParametresHttpConsultation& AParametres) {
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  const IXMLNode categories = produit.CreerNoeud(AParametres.Noeud, u"ListeCategories", -1, u"");
  FXmlDonnee->FInternetCategorie->CreerNoeud(categories, u"Categorie", 0, -1, LoadResString(VlmHttpCategorieNonLues),
                                             false, true);
  TXiInternetCategorie* tableCategories = FBaseXiVlm->XiInternetCategorie();
  for (const uint32_t numero : *tableCategories) {
    TypeInternetCategorie categorie;
    if (!TInternetCategorie::EstPublie(numero) || !tableCategories->TryLireArticle(numero, categorie)) continue;
    const IXMLNode noeud =
        FXmlDonnee->FInternetCategorie->CreerNoeud(categories, u"Categorie", numero, -1, categorie.Nom, false, true);
    produit.CreerString(noeud, u"Image",
                        VlmUtilitaireHttpActualites::UrlFichierExterne(*FUtilitaires->UtilitaireDivers(), AParametres,
                                                                       categorie.NumeroFichierExterne));
  }

  const TypeGenreInternetPublic audience = TTypeGenreEspace::GetPublicDEspace(AParametres.GenreEspace);
  TXiInternetInfosDiverses* tableActualites = FBaseXiVlm->XiInternetInfosDiverses();
  const IXMLNode actualites = produit.CreerNoeud(AParametres.Noeud, u"ListeActualites", -1, u"");
  const TypeListeCardinal numeros = ActualitesDeLUtilisateur(AParametres);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const uint32_t numero = numeros.Element(i);
    TypeInternetInfosDiverses actualite;
    if (!tableActualites->TryLireArticle(numero, actualite) ||
        !VlmUtilitaireHttpActualites::ActualiteVisible(*FBaseXiVlm, actualite, AParametres.GenreEspace))
      continue;
    const IXMLNode noeud =
        FXmlDonnee->FActualite->CreerNoeud(actualites, u"Actualite", numero, -1, actualite.Titre, false, true);
    FXmlDonnee->FInternetCategorie->CreerNoeud(noeud, u"Categorie", actualite.NumeroCategorie, -1, u"", false, true);
    const bool avecReponse =
        AParametres.GenreEspace == Espace_Parent
            ? FBaseXiVlm->XiInternetReponseQuest()->EstRepondu(numero, AParametres.NumeroMembre)
            : FBaseXiVlm->XiInternetRelationActualitePublic()->EstActualiteLue(numero, audience,
                                                                               AParametres.NumeroUtilisateur);
    produit.CreerBoolean(noeud, u"AvecReponse", avecReponse);
  }
}

TypeListeCardinal TRequeteHttpActualitesCategories::ActualitesDeLUtilisateur(
    const TypeParametresHttpConsultation& AParametres) const {
  TypeListeCardinal resultat;
  TXiInternetRelationActualitePublic* relations = FBaseXiVlm->XiInternetRelationActualitePublic();
  const TypeGenreInternetPublic audience = TTypeGenreEspace::GetPublicDEspace(AParametres.GenreEspace);
  switch (AParametres.GenreEspace) {
    case Espace_Professeur:
    case Espace_Academie:
    case Espace_Etablissement:
      for (const uint32_t numero : relations->NumerosActualitesDePublic(AParametres.NumeroUtilisateur, audience))
        resultat.Ajouter(numero);
      break;
    case Espace_Parent:
    case Espace_Eleve:
    case Espace_Entreprise: {
      TXiInternetInfosDiverses* actualites = FBaseXiVlm->XiInternetInfosDiverses();
      VlmUtilitaireHttpActualites::VisiterClassesEtGroupesDEleve(
          *FBaseXiVlm, AParametres.NumeroMembre, [&](TypeGenreInternetPublic APublic, uint32_t ARessource) {
            for (const uint32_t numero : relations->NumerosActualitesDePublic(ARessource, APublic)) {
              TypeInternetInfosDiverses actualite;
              if (resultat.Contient(numero) || !actualites->TryLireArticle(numero, actualite)) continue;
              const bool pourLEspace =
                  actualite.ListePublics.Contient(audience) ||
                  (AParametres.GenreEspace == Espace_Parent &&
                   actualite.GenreReponse != TypeGenreReponseInternetInfosDiverses::Aucune);
              if (pourLEspace) resultat.Ajouter(numero);
            }
          });
      break;
    }
    default:
      break;
  }
  return resultat;
}
