#pragma once
// What the school layer's declarations of reference correctors name
// besides tables and fields (VerificateursBase.decl): the sources of the
// reset values read from the base when a verifier is made, and the
// correctors of their own kind. EnregistrerReferencesTrv registers them
// with TRegistreVerification; the factory of verifiers calls it before
// checking the declarations. Main thread only.
#include <cstdint>

#include "verification/CorrecteurArticle.h"

// The sources, each with the arguments it takes:
//   ArticleInitial <table>        the number the table keeps for its
//                                 initial article (TXiMatiere, TXiMaquetteReleve,
//                                 TXiRegimeSortie, TXiContrat, TXiClasse,
//                                 TXiAutorisationPersonnel, TXiPonderation,
//                                 TXiBulletin, TXiSite, TXiPeriodeCalendrier)
//   EntetePrincipal               the main letterhead of TXiEntete
//   EtablissementPrincipal        the main establishment of the base
//   AlternancePredefinie OCA_Vide the predefined empty alternance
//   StatutPredefini OCST_Pre_Definitif
//                                 the teachers' predefined final status
//   AutorisationProfesseurPredefinie OCAPr_Pre_Profil1
//                                 the teachers' first predefined profile
//   PeriodePredefinie pnAnnuelle  the predefined grading period of the year
// Each answers 0 when the base is no school base or the article it names
// does not exist (yet).
void EnregistrerReferencesTrv();

// The author of a news item or an event, or who gave a pupil's evaluation
// of a competence or a sub-item: a broken NumeroIndividu is cleared with
// GenreIndividu set back to its first value, written directly in the table.
// Answers "Modification article effectuée", or "Modification article
// impossible" when the reading or the writing raises (the reason is not
// given), in the form "%s (Table %s ArticleNumero %d)".
class TCorrecteurValeurIndividu : public TCorrecteurArticle {
  MK_CLASSE(TCorrecteurValeurIndividu);

 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
};
