#include "pages/VlmRequeteHttpDossiers_Fenetre.h"

#include "base/BaseXiVlm.h"
#include "datacore/IndexXi.h"
#include "domain/VlmDossier.h"
#include "domain/VlmObjetDossier.h"
#include "pages/VlmRequeteHttpDossiers.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpDossiers_Fenetre, TRequeteHttpConsultation, nullptr)

void TRequeteHttpDossiers_Fenetre::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& noeud = AParametres.Noeud;
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();

  for (const TypeGenreCategorieDossier categorie : {CD_Comportement, CD_Sante, CD_Social, CD_Divers}) {
    const IXMLNode noeudCategorie =
        utilitaire.CreerNoeud(noeud, u"Categorie", categorie, VlmObjetDossier::StrCategorieDossier(categorie));
    utilitaire.CreerColor(noeudCategorie, u"Couleur", TDossier::CouleurCategorie(categorie));
    for (const uint32_t motif : FBaseXiVlm->XiObjetDossier()->NumerosObjetsDeCategorie(categorie))
      FXmlDonnee->FObjetDossier->CreerNoeud(noeudCategorie, u"Motif", motif, -1, u"", false, true);
  }

  TDynArray<uint32_t> numeros;
  FXmlDonnee->FPersonnel->Index()->GetNumeros(numeros);
  for (const uint32_t personnel : numeros)
    FXmlDonnee->FPersonnel->CreerNoeud(noeud, u"RespAdmin", personnel, -1, u"", true, true);

  for (const uint32_t lieu : FBaseXiVlm->XiLieuDossier()->NumerosLieuxDeGenre(LD_VieScolaire))
    FXmlDonnee->FLieuDossier->CreerNoeud(noeud, u"Lieu", lieu, -1, u"", false, true);

  TXiActeurDossier* acteurs = FBaseXiVlm->XiActeurDossier();
  acteurs->GetNumerosArticles(numeros);
  for (const uint32_t acteur : numeros) {
    TypeActeurDossier ligne;
    if (!acteurs->TryLireArticle(acteur, ligne)) continue;
    FXmlDonnee->FActeurDossier->CreerNoeud(noeud, u"Acteur", acteur, ligne.OrigineCreation, ligne.Nom, true, true);
  }

  for (const TypeOrigineCreationMedia origine :
       {OCM_Pre_Telephone, OCM_Pre_Lettre, OCM_Pre_Fax, OCM_Pre_Mail, OCM_Pre_Entretien, OCM_Pre_SMS})
    FXmlDonnee->FMedia->CreerNoeud(noeud, u"Type", FBaseXiVlm->XiMedia()->NumeroMediaPredefini(origine, true), origine,
                                   u"", false, true);

  const uint32_t eleve = XmlLecture::Article(*FXmlDonnee->FEleve, AParametres.NoeudParametres, u"Eleve").value_or(0);
  if (!VlmRequeteHttpDossiers::ProfesseurVoitDossiersDEleve(FBaseXiVlm, AParametres.NumeroUtilisateur, eleve)) return;
  const TypeListeCardinal responsables = FBaseXiVlm->XiRelationEleveResponsable()->GetResponsablesDEleve(eleve);
  for (int32_t i = 0; i < responsables.Count(); ++i)
    FXmlDonnee->FResponsable->CreerNoeud(noeud, u"Responsable", responsables.Element(i), -1, u"", true, true);
}
