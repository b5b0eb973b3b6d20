#include "services/lesson-book/ImplServiceTrv_VisaCahierDeTexte.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/teaching/TableTrv_VisaCahierDeTexte.h"

MK_DEFINIR_CADRE_SERVICE(TServiceVisaCahierDeTexte, IServiceVisaCahierDeTexte, DescriptionServiceVisaCahierDeTexte,
                         cMasqueClientsTrvEtVlm)

TXiVisaCahierDeTexte& TServiceVisaCahierDeTexte::Xi() const { return *BaseTrv().XiVisaCahierDeTexte(); }

void TServiceVisaCahierDeTexte::CreerSurModele(TypeVisaCahierDeTexte& AVisaCahierDeTexte, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AVisaCahierDeTexte);
}

void TServiceVisaCahierDeTexte::Creer(uint32_t ANumeroCahierDeTexte, TypeGenreIndividu AGenreIndividu,
                                      uint32_t ANumeroIndividu, TDateTime ADateVisa, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeVisaCahierDeTexte& AVisa) {
    AVisa.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    AVisa.GenreIndividu = AGenreIndividu;
    AVisa.NumeroIndividu = ANumeroIndividu;
    AVisa.DateVisa = ADateVisa;
  });
}

void TServiceVisaCahierDeTexte::ModifierDateVisa(uint32_t ANumeroVisaCahierDeTexte, TDateTime ADateVisa) {
  ModificationChamp(Xi(), ANumeroVisaCahierDeTexte, &TypeVisaCahierDeTexte::DateVisa, ADateVisa);
}

IPtr<IResultat> TServiceVisaCahierDeTexte::ModifierDateVisaTableau(TOpenArray<uint32_t> ATableauVisasCahierDeTexte,
                                                                   TDateTime ADateVisa,
                                                                   TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauVisasCahierDeTexte, AOption,
                          [&](uint32_t ANumero) { ModifierDateVisa(ANumero, ADateVisa); });
}

void TServiceVisaCahierDeTexte::ModifierCommentaire(uint32_t ANumeroVisaCahierDeTexte, const Chaine& ACommentaire) {
  ModificationChamp(Xi(), ANumeroVisaCahierDeTexte, &TypeVisaCahierDeTexte::Commentaire, ACommentaire);
}

IPtr<IResultat> TServiceVisaCahierDeTexte::ModifierCommentaireTableau(TOpenArray<uint32_t> ATableauVisasCahierDeTexte,
                                                                      const Chaine& ACommentaire,
                                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauVisasCahierDeTexte, AOption,
                          [&](uint32_t ANumero) { ModifierCommentaire(ANumero, ACommentaire); });
}

void TServiceVisaCahierDeTexte::Supprimer(uint32_t ANumeroVisaCahierDeTexte) {
  Suppression(Xi(), ANumeroVisaCahierDeTexte, Controle::Supprimable);
}

IPtr<IResultat> TServiceVisaCahierDeTexte::SupprimerTableau(TOpenArray<uint32_t> ATableauVisasCahierDeTexte,
                                                            TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauVisasCahierDeTexte, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
