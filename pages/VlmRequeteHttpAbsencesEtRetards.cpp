#include "pages/VlmRequeteHttpAbsencesEtRetards.h"

#include <cmath>

#include "base/BaseXiVlm.h"
#include "domain/VlmAutorisationPersonnel.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpAbsence.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "queries/Requetes_Retard.h"
#include "web/TypeGenreEspace.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpAbsencesEtRetards, TRequeteHttpConsultation, nullptr)

void TRequeteHttpAbsencesEtRetards::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode liste = XmlLecture::Lecteur().CreerNoeud(AParametres.Noeud, u"ListeAbsencesEtRetards", -1, u"");
  if (AParametres.GenreEspace == Espace_Etablissement &&
      !TAutorisationPersonnel::LaPersonneEstAutoriseeAConsulterLesAbsences(AParametres.NumeroUtilisateur))
    return;
  const TDateTime debut = std::floor(XmlLecture::DateTime(AParametres.NoeudParametres, u"DateDebut", false).value_or(0));
  const TDateTime fin = std::floor(XmlLecture::DateTime(AParametres.NoeudParametres, u"DateFin", false).value_or(0));
  TUtilitaireHttpAbsence& utilitaire = *FUtilitaires->UtilitaireAbsence();
  // The absences that start on the end date count up to its last place, as
  // the lateness do: the query reads the time of day of its bounds.
  for (const uint32_t absence : FBaseXiVlm->RequetesAbsenceEleve()->AbsencesEntreDates(debut, fin + 1 - 1.0 / 86400))
    utilitaire.AjouterAbsence(AParametres, liste, nullptr, false, false, absence);
  for (const uint32_t retard : FBaseXiVlm->RequetesRetard()->RetardsEntreDates(debut, fin))
    utilitaire.AjouterRetard(AParametres, liste, retard);
}
