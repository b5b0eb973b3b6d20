#include "web/VlmRequeteHttpAnnonceTransfertDeFichier.h"

#include "base/BaseXiVlm.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Professeur.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpAnnonceTransfertDeFichier, TConteneurHttp, nullptr)

namespace {

constexpr ChaineVue kPiecesJointesNonAutorisees = u"Vous n'avez pas l'autorisation de saisir des pièces jointes";

}  // namespace

bool TRequeteHttpAnnonceTransfertDeFichier::Verifier(const IXMLNode& ANoeud, const IXMLNode& ANoeudParametres,
                                                     Chaine& ANomFichier, TypeGenreEspace AGenreEspace,
                                                     uint32_t ANumeroUtilisateur) {
  ANomFichier.clear();
  const TXmlUtilitaireProduit utilitaire;
  if (AGenreEspace == Espace_Professeur && FBaseXiVlm != nullptr && ANumeroUtilisateur != 0) {
    TypeAutorisationProfesseur autorisation{};
    FBaseXiVlm->XiProfesseur()->GetAutorisation(ANumeroUtilisateur, autorisation);
    if (autorisation.AutInternet.AutCahierDeTexte.JoindreDocument) {
      utilitaire.GetString(ANomFichier, ANoeudParametres, u"NomFichier");
      return true;
    }
  }
  if (ANoeud)
    utilitaire.CreerString(utilitaire.CreerNoeud(ANoeud, u"MessageErreur", -1, ChaineVue()), u"Detail",
                           kPiecesJointesNonAutorisees);
  return false;
}
