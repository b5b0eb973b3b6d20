// The teacher's personal and administrative record: one-field setters and
// their array twins. They differ only by their row of cProfDossierChamps
// (the field, the table its value must designate a row of, whether 0 is
// accepted there, whether the default teacher is refused): each setter is
// one call of the one shape over its row, each array twin the common loop
// over its setter. No transaction: one row is written once.
#include <cstddef>
#include <iterator>
#include <variant>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/people/ImplServiceTrv_Professeur.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/people/TableTrv_FonctionProf.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/structure/TableTrv_ModaliteAffectation.h"
#include "tables/structure/TableTrv_ModaliteService.h"
#include "tables/people/TableTrv_NatureSupport.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Statut.h"

namespace {

// The field of the teacher's record that a setter writes, by the type of
// its value (dates are TDateTime, that is double, as the inspection mark).
using TProfDossierAcces = std::variant<Chaine& (*)(TypeProfesseur&), uint32_t& (*)(TypeProfesseur&),
                                       double& (*)(TypeProfesseur&), TypeSupport& (*)(TypeProfesseur&)>;

struct TProfDossierChamp {
  TProfDossierAcces Champ;
  // The table the value must designate a row of before anything is read;
  // nil: the value is left to the teacher table's reference checks.
  TXi* (*Reference)(TBaseXiTrv&);
  bool ZeroAutorise;
  // The teacher table must allow changing the teacher (the default teacher
  // is refused).
  bool Garde;
};

// The rows of cProfDossierChamps, in its order.
enum class ProfDossier : uint8_t {
  AbreviationNom,
  Infos,
  Civilite,
  Statut,
  DateNaissance,
  VilleNaissance,
  Diplome,
  EtablissementVS,
  Commentaire,
  DateEntreeEchelon,
  NoteInspection,
  Inspecteur,
  NumeroInsee,
  NomJeuneFille,
  Grade,
  EchelonGrade,
  ModaliteAffectation,
  ModaliteService,
  FonctionProf,
  NatureSupport,
  DisciplineRecrut,
  Support,
  DateGrade,
  DateAffectation,
  DateInspection,
  NumeroGeneration,
  NUMEN,
};

#define MK_PROF_DOSSIER_CHAMP(AChamp) \
  +[](TypeProfesseur & P) -> auto& {  \
    return P.AChamp;                  \
  }
#define MK_PROF_DOSSIER_TABLE(AAcces) +[](TBaseXiTrv& B) -> TXi* { return B.AAcces(); }

const TProfDossierChamp cProfDossierChamps[] = {
    {MK_PROF_DOSSIER_CHAMP(AbreviationNom), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(Infos), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(NumeroCivilite), MK_PROF_DOSSIER_TABLE(XiCivilite), true, true},
    // Every teacher has a status: 0 designates none and is refused.
    {MK_PROF_DOSSIER_CHAMP(NumeroStatut), MK_PROF_DOSSIER_TABLE(XiStatut), false, true},
    {MK_PROF_DOSSIER_CHAMP(DateNaissance), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(NumeroVilleNaissance), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(Diplome), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(NumeroEtablissementVS), MK_PROF_DOSSIER_TABLE(XiEtablissement), true, true},
    {MK_PROF_DOSSIER_CHAMP(Commentaire), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(DateEntreeEchelon), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(NoteInspection), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(NumeroInspecteur), MK_PROF_DOSSIER_TABLE(XiInspecteurPedagogique), true, true},
    {MK_PROF_DOSSIER_CHAMP(NumeroInsee), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(NomJeuneFille), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(NumeroGrade), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(EchelonGrade), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(NumeroModaliteAffectation), MK_PROF_DOSSIER_TABLE(XiModaliteAffectation), true, true},
    {MK_PROF_DOSSIER_CHAMP(NumeroModaliteService), MK_PROF_DOSSIER_TABLE(XiModaliteService), true, true},
    {MK_PROF_DOSSIER_CHAMP(NumeroFonctionProf), MK_PROF_DOSSIER_TABLE(XiFonctionProf), true, true},
    {MK_PROF_DOSSIER_CHAMP(NumeroNatureSupport), MK_PROF_DOSSIER_TABLE(XiNatureSupport), true, true},
    {MK_PROF_DOSSIER_CHAMP(NumeroDisciplineRecrut), MK_PROF_DOSSIER_TABLE(XiDiscipline), true, true},
    {MK_PROF_DOSSIER_CHAMP(Support), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(DateGrade), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(DateAffectation), nullptr, false, true},
    {MK_PROF_DOSSIER_CHAMP(DateInspection), nullptr, false, true},
    // The generation number is bookkeeping of the base, which the default
    // teacher carries as well.
    {MK_PROF_DOSSIER_CHAMP(NumeroGeneration), nullptr, false, false},
    {MK_PROF_DOSSIER_CHAMP(NUMEN), nullptr, false, true},
};
static_assert(std::size(cProfDossierChamps) == static_cast<size_t>(ProfDossier::NUMEN) + 1);

#undef MK_PROF_DOSSIER_CHAMP
#undef MK_PROF_DOSSIER_TABLE

// The one setter: the value's row checked first, then the teacher (when
// guarded), read, the field set, the record written back (the table's
// reference checks apply).
template <class V>
void ProfDossierModifier(TBaseXiTrv& ABase, ProfDossier AChamp, uint32_t ANumeroProfesseur, const V& AValeur) {
  const TProfDossierChamp& ligne = cProfDossierChamps[static_cast<size_t>(AChamp)];
  if constexpr (std::is_same_v<V, uint32_t>) {
    if (ligne.Reference != nullptr) ligne.Reference(ABase)->VerifierArticleExiste(AValeur, ligne.ZeroAutorise);
  }
  TXiProfesseur& professeurs = *ABase.XiProfesseur();
  V& (*acces)(TypeProfesseur&) = std::get<V& (*)(TypeProfesseur&)>(ligne.Champ);
  const auto changement = [&](TypeProfesseur& AProfesseur) { acces(AProfesseur) = AValeur; };
  if (ligne.Garde)
    Modification<TypeProfesseur>(professeurs, ANumeroProfesseur, changement);
  else
    ModificationSansControle<TypeProfesseur>(professeurs, ANumeroProfesseur, changement);
}

}  // namespace

void TServiceProfesseur::ModifierAbreviationNom(uint32_t ANumeroProfesseur, const Chaine& AAbreviationNom) {
  ProfDossierModifier(BaseTrv(), ProfDossier::AbreviationNom, ANumeroProfesseur, AAbreviationNom);
}

void TServiceProfesseur::ModifierInfos(uint32_t ANumeroProfesseur, const Chaine& AInfos) {
  ProfDossierModifier(BaseTrv(), ProfDossier::Infos, ANumeroProfesseur, AInfos);
}

void TServiceProfesseur::ModifierCivilite(uint32_t ANumeroProfesseur, uint32_t ANumeroCivilite) {
  ProfDossierModifier(BaseTrv(), ProfDossier::Civilite, ANumeroProfesseur, ANumeroCivilite);
}

void TServiceProfesseur::ModifierStatut(uint32_t ANumeroProfesseur, uint32_t ANumeroStatut) {
  ProfDossierModifier(BaseTrv(), ProfDossier::Statut, ANumeroProfesseur, ANumeroStatut);
}

void TServiceProfesseur::ModifierDateNaissance(uint32_t ANumeroProfesseur, TDateTime ADateNaissance) {
  ProfDossierModifier(BaseTrv(), ProfDossier::DateNaissance, ANumeroProfesseur, ADateNaissance);
}

void TServiceProfesseur::ModifierVilleNaissance(uint32_t ANumeroProfesseur, uint32_t ANumeroVilleNaissance) {
  ProfDossierModifier(BaseTrv(), ProfDossier::VilleNaissance, ANumeroProfesseur, ANumeroVilleNaissance);
}

void TServiceProfesseur::ModifierDiplome(uint32_t ANumeroProfesseur, const Chaine& ADiplome) {
  ProfDossierModifier(BaseTrv(), ProfDossier::Diplome, ANumeroProfesseur, ADiplome);
}

void TServiceProfesseur::ModifierEtablissementVS(uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissementVS) {
  ProfDossierModifier(BaseTrv(), ProfDossier::EtablissementVS, ANumeroProfesseur, ANumeroEtablissementVS);
}

void TServiceProfesseur::ModifierCommentaire(uint32_t ANumeroProfesseur, const Chaine& ACommentaire) {
  ProfDossierModifier(BaseTrv(), ProfDossier::Commentaire, ANumeroProfesseur, ACommentaire);
}

void TServiceProfesseur::ModifierDateEntreeEchelon(uint32_t ANumeroProfesseur, TDateTime ADateEntreeEchelon) {
  ProfDossierModifier(BaseTrv(), ProfDossier::DateEntreeEchelon, ANumeroProfesseur, ADateEntreeEchelon);
}

void TServiceProfesseur::ModifierNoteInspection(uint32_t ANumeroProfesseur, double ANoteInspection) {
  ProfDossierModifier(BaseTrv(), ProfDossier::NoteInspection, ANumeroProfesseur, ANoteInspection);
}

void TServiceProfesseur::ModifierInspecteur(uint32_t ANumeroProfesseur, uint32_t ANumeroInspecteur) {
  ProfDossierModifier(BaseTrv(), ProfDossier::Inspecteur, ANumeroProfesseur, ANumeroInspecteur);
}

void TServiceProfesseur::ModifierNumeroInsee(uint32_t ANumeroProfesseur, const Chaine& AInsee) {
  ProfDossierModifier(BaseTrv(), ProfDossier::NumeroInsee, ANumeroProfesseur, AInsee);
}

void TServiceProfesseur::ModifierNomJeuneFille(uint32_t ANumeroProfesseur, const Chaine& ANomJeuneFille) {
  ProfDossierModifier(BaseTrv(), ProfDossier::NomJeuneFille, ANumeroProfesseur, ANomJeuneFille);
}

void TServiceProfesseur::ModifierGrade(uint32_t ANumeroProfesseur, uint32_t ANumeroGrade) {
  ProfDossierModifier(BaseTrv(), ProfDossier::Grade, ANumeroProfesseur, ANumeroGrade);
}

void TServiceProfesseur::ModifierEchelonGrade(uint32_t ANumeroProfesseur, uint32_t AEchelonGrade) {
  ProfDossierModifier(BaseTrv(), ProfDossier::EchelonGrade, ANumeroProfesseur, AEchelonGrade);
}

void TServiceProfesseur::ModifierModaliteAffectation(uint32_t ANumeroProfesseur, uint32_t ANumeroModaliteAffectation) {
  ProfDossierModifier(BaseTrv(), ProfDossier::ModaliteAffectation, ANumeroProfesseur, ANumeroModaliteAffectation);
}

void TServiceProfesseur::ModifierModaliteService(uint32_t ANumeroProfesseur, uint32_t ANumeroModaliteService) {
  ProfDossierModifier(BaseTrv(), ProfDossier::ModaliteService, ANumeroProfesseur, ANumeroModaliteService);
}

void TServiceProfesseur::ModifierFonctionProf(uint32_t ANumeroProfesseur, uint32_t ANumeroFonctionProf) {
  ProfDossierModifier(BaseTrv(), ProfDossier::FonctionProf, ANumeroProfesseur, ANumeroFonctionProf);
}

void TServiceProfesseur::ModifierNatureSupport(uint32_t ANumeroProfesseur, uint32_t ANumeroNatureSupport) {
  ProfDossierModifier(BaseTrv(), ProfDossier::NatureSupport, ANumeroProfesseur, ANumeroNatureSupport);
}

void TServiceProfesseur::ModifierDisciplineRecrut(uint32_t ANumeroProfesseur, uint32_t ANumeroDisciplineRecrut) {
  ProfDossierModifier(BaseTrv(), ProfDossier::DisciplineRecrut, ANumeroProfesseur, ANumeroDisciplineRecrut);
}

void TServiceProfesseur::ModifierSupport(uint32_t ANumeroProfesseur, TypeSupport ASupport) {
  ProfDossierModifier(BaseTrv(), ProfDossier::Support, ANumeroProfesseur, ASupport);
}

void TServiceProfesseur::ModifierDateGrade(uint32_t ANumeroProfesseur, TDateTime ADateGrade) {
  ProfDossierModifier(BaseTrv(), ProfDossier::DateGrade, ANumeroProfesseur, ADateGrade);
}

void TServiceProfesseur::ModifierDateAffectation(uint32_t ANumeroProfesseur, TDateTime ADateAffectation) {
  ProfDossierModifier(BaseTrv(), ProfDossier::DateAffectation, ANumeroProfesseur, ADateAffectation);
}

void TServiceProfesseur::ModifierDateInspection(uint32_t ANumeroProfesseur, TDateTime ADateInspection) {
  ProfDossierModifier(BaseTrv(), ProfDossier::DateInspection, ANumeroProfesseur, ADateInspection);
}

void TServiceProfesseur::ModifierNumeroGeneration(uint32_t ANumeroProfesseur, uint32_t ANumeroGeneration) {
  ProfDossierModifier(BaseTrv(), ProfDossier::NumeroGeneration, ANumeroProfesseur, ANumeroGeneration);
}

void TServiceProfesseur::ModifierNUMEN(uint32_t ANumeroProfesseur, const Chaine& ANUMEN) {
  ProfDossierModifier(BaseTrv(), ProfDossier::NUMEN, ANumeroProfesseur, ANUMEN);
}
