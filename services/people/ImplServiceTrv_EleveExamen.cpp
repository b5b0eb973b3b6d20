// The pupil service: his national exam (with his exam-certificate row of the
// competence level "P3", the classes without exam that take it and his
// links to the exam's meta-subjects), its options and the certificates
// (road safety, APER, APS, first aid) with their dates.
#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "queries/Requetes_CompetenceEleve.h"
#include "queries/Requetes_Eleve.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"

// A namespace of its own: the sources of a layer are compiled in batches.
namespace EleveExamen {

std::vector<uint32_t> MetaMatieresDExamen(TBaseXiTrv& ABase, uint32_t AExamen) {
  TCardinalDynArray numeros;
  if (AExamen != 0) ABase.XiRelationExamenScolaireMetaMatiere()->NumerosMetaMatieresDExamenScolaire(AExamen, numeros);
  return {numeros.begin(), numeros.end()};
}

bool Contient(const std::vector<uint32_t>& AListe, uint32_t AValeur) {
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

}  // namespace EleveExamen

// ---- Exam and its options

uint32_t TServiceEleve::AssurerInfosBrevetP3(uint32_t ANumeroEleve) {
  TBaseXiTrv& base = BaseTrv();
  uint32_t infos = base.XiInfosBrevetEleve()->NumeroInfosBrevetP3(ANumeroEleve);
  if (infos == 0)
    Service<IServiceInfosBrevetEleve>()->Creer(
        ANumeroEleve, base.XiPalier()->NumeroPalierP3(),
        base.RequetesCompetenceEleve()->ValidationP3DansMatiereLangue(ANumeroEleve), infos);
  return infos;
}

void TServiceEleve::ModifierExamenScolaire(uint32_t ANumeroEleve, uint32_t ANumeroExamenScolaire) {
  const uint32_t examen = ANumeroExamenScolaire;
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    base.XiExamenScolaire()->VerifierArticleExiste(examen, true);
    TXiEleve& eleves = *base.XiEleve();
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    const uint32_t ancien = eleve.NumeroExamenScolaire;
    eleve.NumeroExamenScolaire = examen;
    Ecriture(eleves, ANumeroEleve, eleve);

    if (examen != 0) {
      AssurerInfosBrevetP3(ANumeroEleve);
    } else {
      const uint32_t infos = base.XiInfosBrevetEleve()->NumeroInfosBrevetP3(ANumeroEleve);
      if (infos != 0) Service<IServiceInfosBrevetEleve>()->Supprimer(infos);
    }

    if (examen != 0) {
      TypeEnsembleCardinal classes;
      base.RequetesEleve()->ClassesDEleveSurAnnee(ANumeroEleve, classes);
      TXiClasse& tableClasses = *base.XiClasse();
      for (const uint32_t classe : classes.VersTableau()) {
        TypeClasse record;
        if (tableClasses.TryLireArticle(classe, record) && record.NumeroExamenScolaire == 0)
          Service<IServiceClasse>()->ModifierExamenScolaire(classe, examen);
      }
    }

    if (examen == ancien) return;
    // The meta-subjects both exams share keep their links as they are.
    const std::vector<uint32_t> anciennes = EleveExamen::MetaMatieresDExamen(base, ancien);
    const std::vector<uint32_t> nouvelles = EleveExamen::MetaMatieresDExamen(base, examen);
    TXiRelationMetaMatiereEleve& liens = *base.XiRelationMetaMatiereEleve();
    const IPtr<IServiceRelationMetaMatiereEleve> service = Service<IServiceRelationMetaMatiereEleve>();
    for (const uint32_t meta : anciennes) {
      if (EleveExamen::Contient(nouvelles, meta)) continue;
      const TypeListeCardinal aSupprimer = liens.NumerosRelationsDeMetaMatiereEtDEleve(meta, ANumeroEleve);
      if (aSupprimer.Count() != 0) service->SupprimerTableau(aSupprimer.VersTableau(), OOT_AnnulerSiErreur);
    }
    // Certificates rather than taught subjects: their marks are not given
    // through subjects.
    TXiMetaMatiere& metas = *base.XiMetaMatiere();
    const uint32_t b2i = metas.NumeroMetaMatiereDOrigine(OCMM_Pre_B2I);
    const uint32_t a2 = metas.NumeroMetaMatiereDOrigine(OCMM_Pre_NiveauA2EnLangueEtrangere);
    for (const uint32_t meta : nouvelles) {
      if (EleveExamen::Contient(anciennes, meta)) continue;
      if (meta == b2i || meta == a2) continue;
      // A link refused alone (one already there, say) leaves the others to
      // be made.
      const auto creer = [&](uint32_t AMatiere) {
        try {
          uint32_t cree = 0;
          service->Creer(meta, ANumeroEleve, AMatiere, cree);
        } catch (const Exception&) {
        }
      };
      const TypeListeCardinal matieres = base.XiMatiere()->GetMatieresDeMetaMatiere(meta);
      if (matieres.Count() == 0) creer(0);
      for (const uint32_t matiere : matieres.VersTableau()) creer(matiere);
    }
  });
}

IPtr<IResultat> TServiceEleve::ModifierExamenScolaireTableau(TOpenArray<uint32_t> ATableauEleves,
                                                             uint32_t ANumeroExamenScolaire,
                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption,
                          [&](uint32_t ANumero) { ModifierExamenScolaire(ANumero, ANumeroExamenScolaire); });
}

void TServiceEleve::ModifierOptionHistoireDesArts(uint32_t ANumeroEleve, bool AOptionHistoireDesArts) {
  DansTransaction([&] {
    TXiEleve& eleves = *BaseTrv().XiEleve();
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    // The option belongs to an exam: without one there is nothing to opt for.
    if (eleve.NumeroExamenScolaire == 0) return;
    eleve.OptionHistoireDesArts = AOptionHistoireDesArts;
    Ecriture(eleves, ANumeroEleve, eleve);
  });
}

IPtr<IResultat> TServiceEleve::ModifierOptionHistoireDesArtsTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                    bool AOptionHistoireDesArts,
                                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption,
                          [&](uint32_t ANumero) { ModifierOptionHistoireDesArts(ANumero, AOptionHistoireDesArts); });
}

void TServiceEleve::ModifierOptionLangueRegionaleA2(uint32_t ANumeroEleve, bool AOptionLangueRegionaleA2) {
  // The option and its evaluation change together or not at all.
  DansTransaction([&] {
    ModificationChampSansControle(*BaseTrv().XiEleve(), ANumeroEleve, &TypeEleve::OptionLangueRegionaleA2,
                                  Boolean(AOptionLangueRegionaleA2));
    ModifierEvaluationA2LangueRegionale(ANumeroEleve, AOptionLangueRegionaleA2 ? 1 : 0);
  });
}

IPtr<IResultat> TServiceEleve::ModifierOptionLangueRegionaleA2Tableau(TOpenArray<uint32_t> ATableauEleves,
                                                                      bool AOptionLangueRegionaleA2,
                                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption,
      [&](uint32_t ANumero) { ModifierOptionLangueRegionaleA2(ANumero, AOptionLangueRegionaleA2); });
}

void TServiceEleve::ModifierEvaluationA2LangueRegionale(uint32_t ANumeroEleve, uint32_t AEvaluationA2LangueRegionale) {
  TypeEleve eleve;
  BaseTrv().XiEleve()->LireArticle(ANumeroEleve, eleve);
  if (!eleve.OptionLangueRegionaleA2) return;
  Service<IServiceInfosBrevetEleve>()->ModifierEvaluationA2LangueRegionale(AssurerInfosBrevetP3(ANumeroEleve),
                                                                           AEvaluationA2LangueRegionale);
}

IPtr<IResultat> TServiceEleve::ModifierEvaluationA2LangueRegionaleTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                          uint32_t AEvaluationA2LangueRegionale,
                                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption,
      [&](uint32_t ANumero) { ModifierEvaluationA2LangueRegionale(ANumero, AEvaluationA2LangueRegionale); });
}

void TServiceEleve::ModifierAvisChefDEtablissement(uint32_t ANumeroEleve, uint32_t ANumeroAvisChefDEtablissement) {
  TXiInfosBrevetEleve& infos = *BaseTrv().XiInfosBrevetEleve();
  const uint32_t numero = infos.NumeroInfosBrevetP3(ANumeroEleve);
  if (numero == 0) return;
  ModificationChampSansControle(infos, numero, &TypeInfosBrevetEleve::NumeroAvisChefDEtablissement,
                                ANumeroAvisChefDEtablissement);
}

IPtr<IResultat> TServiceEleve::ModifierAvisChefDEtablissementTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                     uint32_t ANumeroAvisChefDEtablissement,
                                                                     TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption,
      [&](uint32_t ANumero) { ModifierAvisChefDEtablissement(ANumero, ANumeroAvisChefDEtablissement); });
}

// ---- Certificates

namespace EleveExamen {

// How a certificate's state or date is set: the pupils table's
// modifiability check first or not; the state's date cleared unless the
// certificate is delivered.
struct TAttestation {
  TypeEtatAttestation TypeEleve::*Etat;
  TDateTime TypeEleve::*Date;
  bool ControleEtat;
  bool DateEffaceeSiNonDelivree;
  bool ControleDate;
};

// APER and APS are checked; the dates of ASSR1, ASSR2 and PSC1 go with a
// state other than delivered, those of APER and APS stay.
const TAttestation cAPER{&TypeEleve::APER, &TypeEleve::DateAPER, true, false, true};
const TAttestation cAPS{&TypeEleve::APS, &TypeEleve::DateAPS, true, false, true};
const TAttestation cASSR1{&TypeEleve::ASSR1, &TypeEleve::DateASSR1, false, true, false};
const TAttestation cASSR2{&TypeEleve::ASSR2, &TypeEleve::DateASSR2, false, true, false};
const TAttestation cPSC1{&TypeEleve::PSC1, &TypeEleve::DatePSC1, false, true, false};

void ModifierEtat(TXiEleve& AEleves, uint32_t ANumero, const TAttestation& AAttestation, TypeEtatAttestation AEtat) {
  const auto changer = [&](TypeEleve& AEleve) {
    AEleve.*AAttestation.Etat = AEtat;
    if (AAttestation.DateEffaceeSiNonDelivree && AEtat != ATT_Delivree) AEleve.*AAttestation.Date = 0;
  };
  if (AAttestation.ControleEtat)
    Modification(AEleves, ANumero, changer);
  else
    ModificationSansControle(AEleves, ANumero, changer);
}

void ModifierDate(TXiEleve& AEleves, uint32_t ANumero, const TAttestation& AAttestation, TDateTime ADate) {
  if (AAttestation.ControleDate)
    ModificationChamp(AEleves, ANumero, AAttestation.Date, ADate);
  else
    ModificationChampSansControle(AEleves, ANumero, AAttestation.Date, ADate);
}

}  // namespace EleveExamen

#define MK_ATTESTATION_ELEVE(ANom, AAttestation)                                                                \
  void TServiceEleve::Modifier##ANom(uint32_t ANumeroEleve, TypeEtatAttestation A##ANom) {                      \
    EleveExamen::ModifierEtat(*BaseTrv().XiEleve(), ANumeroEleve, EleveExamen::AAttestation, A##ANom);          \
  }                                                                                                             \
  IPtr<IResultat> TServiceEleve::Modifier##ANom##Tableau(                                                       \
      TOpenArray<uint32_t> ATableauEleves, TypeEtatAttestation A##ANom, TypeOptionOperationTableau AOption) {   \
    return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, \
                            AOption, [&](uint32_t ANumero) { Modifier##ANom(ANumero, A##ANom); });              \
  }                                                                                                             \
  void TServiceEleve::ModifierDate##ANom(uint32_t ANumeroEleve, TDateTime ADate##ANom) {                        \
    EleveExamen::ModifierDate(*BaseTrv().XiEleve(), ANumeroEleve, EleveExamen::AAttestation, ADate##ANom);      \
  }                                                                                                             \
  IPtr<IResultat> TServiceEleve::ModifierDate##ANom##Tableau(                                                   \
      TOpenArray<uint32_t> ATableauEleves, TDateTime ADate##ANom, TypeOptionOperationTableau AOption) {         \
    return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, \
                            AOption, [&](uint32_t ANumero) { ModifierDate##ANom(ANumero, ADate##ANom); });      \
  }

MK_ATTESTATION_ELEVE(APER, cAPER)
MK_ATTESTATION_ELEVE(APS, cAPS)
MK_ATTESTATION_ELEVE(ASSR1, cASSR1)
MK_ATTESTATION_ELEVE(ASSR2, cASSR2)
MK_ATTESTATION_ELEVE(PSC1, cPSC1)

#undef MK_ATTESTATION_ELEVE

void TServiceEleve::ModifierNiveauASSR(uint32_t ANumeroEleve, TypeNiveauASSR ANiveauASSR) {
  const bool niveau1 = ANiveauASSR == TypeNiveauASSR::ASSR_Niveau1 || ANiveauASSR == TypeNiveauASSR::ASSR_Tous;
  const bool niveau2 = ANiveauASSR == TypeNiveauASSR::ASSR_Niveau2 || ANiveauASSR == TypeNiveauASSR::ASSR_Tous;
  ModificationSansControle(*BaseTrv().XiEleve(), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ASSR1 = niveau1 ? ATT_Delivree : ATT_NonRempli;
    AEleve.ASSR2 = niveau2 ? ATT_Delivree : ATT_NonRempli;
  });
}

IPtr<IResultat> TServiceEleve::ModifierNiveauASSRTableau(TOpenArray<uint32_t> ATableauEleves,
                                                         TypeNiveauASSR ANiveauASSR,
                                                         TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption,
                          [&](uint32_t ANumero) { ModifierNiveauASSR(ANumero, ANiveauASSR); });
}
