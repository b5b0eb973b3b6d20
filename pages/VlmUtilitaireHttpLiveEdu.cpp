#include "pages/VlmUtilitaireHttpLiveEdu.h"

#include "base/BaseXiVlm.h"
#include "foundation/MotDePasseCrypte.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TUtilitaireHttpLiveEdu, TConteneurHttp, nullptr)

namespace {

// The account's row number, read from the user's own row.
template <class TTable, class TRecord>
uint32_t NumeroLiveEduDe(TTable* ATable, uint32_t ANumero) {
  TRecord ligne;
  ATable->LireArticle(ANumero, ligne);
  return ligne.NumeroLiveEdu;
}

}  // namespace

uint32_t TUtilitaireHttpLiveEdu::GetNumeroLiveEdu(TypeHttpRessource AGenreUtilisateur,
                                                  uint32_t ANumeroUtilisateur) const {
  switch (AGenreUtilisateur) {
    case HttpRessource_Enseignant:
      return NumeroLiveEduDe<TXiProfesseur, TypeProfesseur>(FBaseXiVlm->XiProfesseur(), ANumeroUtilisateur);
    case HttpRessource_Eleve: return NumeroLiveEduDe<TXiEleve, TypeEleve>(FBaseXiVlm->XiEleve(), ANumeroUtilisateur);
    case HttpRessource_Responsable:
      return NumeroLiveEduDe<TXiResponsable, TypeResponsable>(FBaseXiVlm->XiResponsable(), ANumeroUtilisateur);
    case HttpRessource_Personnel:
      return NumeroLiveEduDe<TXiPersonnel, TypePersonnel>(FBaseXiVlm->XiPersonnel(), ANumeroUtilisateur);
    default: return 0;
  }
}

void TUtilitaireHttpLiveEdu::AjouterCompteLiveEdu(const IXMLNode& APere, TypeHttpRessource AGenreUtilisateur,
                                                  uint32_t ANumeroUtilisateur) const {
  const uint32_t compte = GetNumeroLiveEdu(AGenreUtilisateur, ANumeroUtilisateur);
  if (compte == 0) return;
  TXiLiveEdu* comptes = FBaseXiVlm->XiLiveEdu();
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  produit.CreerString(APere, u"WindowsLiveID", comptes->GetEmail(compte));
  produit.CreerString(APere, u"MotDePasse", comptes->GetMotDePasse(compte).GetMotDePasse());
  // The high bit of the state marks a pending synchronisation, which the
  // page does not show.
  produit.CreerCardinal(APere, u"EtatLiveEdu", static_cast<uint32_t>(comptes->GetEtat(compte)) & 127u);
}
