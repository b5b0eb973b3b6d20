#include "tables/reference/tests/ImportGEPEssai.h"

#include "tables/reference/tests/LignesEssai.h"

TImportGEPEssai::TImportGEPEssai()
    : GroupesGEP(new TXiGroupeGEP(Etablissements.Contrats, Etablissements.EtablissementsBase)),
      ModalitesGEP(new TXiModaliteGEP()),
      MEFStat4GEP(new TXiMEFStat4GEP()),
      MEFGEP(new TXiMEFGEP(MEFStat4GEP.get())),
      SallesGEP(new TXiSalleGEP()),
      MatieresGEP(new TXiMatiereGEP(Etablissements.EtablissementsBase)),
      ServicesGEP(new TXiServiceGEP(Etablissements.DisciplinesGEP, Etablissements.EtablissementsBase,
                                    GroupesGEP.get(), MatieresGEP.get(), ModalitesGEP.get(),
                                    Etablissements.ProfesseursGEP)),
      RelationsGroupeDivision(new TXiRelationGroupeDivisionGEP(Etablissements.DivisionsGEP, GroupesGEP.get())),
      RelationsDivisionMEF(new TXiRelationDivisionMEFGEP(Etablissements.DivisionsGEP, MEFGEP.get())),
      RelationsMatiereMEF(new TXiRelationMatiereMEFGEP(MatieresGEP.get(), MEFGEP.get())) {
  Assoc.Declarer(&TypeInfo_TypeGenreGroupeServiceGEP, EstUneDivisionGEP, Etablissements.DivisionsGEP);
  Assoc.Declarer(&TypeInfo_TypeGenreGroupeServiceGEP, EstUnGroupeGEP, GroupesGEP.get());
  Assoc.Declarer(&TypeInfo_TypeGenreRelationRessourceGEP, tgr_ClassePartie, Etablissements.DivisionsGEP);
  Assoc.Declarer(&TypeInfo_TypeGenreRelationRessourceGEP, tgr_GroupeComposante, GroupesGEP.get());
  BrancherTables(
      Assoc, {GroupesGEP.get(), ModalitesGEP.get(), MEFStat4GEP.get(), MEFGEP.get(), SallesGEP.get(), MatieresGEP.get(),
              ServicesGEP.get(), RelationsGroupeDivision.get(), RelationsDivisionMEF.get(), RelationsMatiereMEF.get()});
  Etablissements.CreerContratVide();
  EtablissementPrincipal = Etablissements.CreerEtablissementPrincipal();
}

TImportGEPEssai::~TImportGEPEssai() = default;

uint32_t TImportGEPEssai::CreerSalleGEP(const char16_t* ANom) {
  return CreerArticleAvec(*SallesGEP, &TypeSalleGEP::Nom, ANom);
}

uint32_t TImportGEPEssai::CreerMatiereGEP(const char16_t* ACode, const char16_t* AMatricule,
                                          uint32_t ANumeroEtablissementBase) {
  TypeMatiereGEP matiere;
  MatieresGEP->InitialiserArticle(matiere);
  matiere.Code = ACode;
  matiere.Matricule = AMatricule;
  matiere.Libelle = ACode;
  matiere.LibelleLong = ACode;
  if (ANumeroEtablissementBase != 0) matiere.NumeroEtablissementBase = ANumeroEtablissementBase;
  return MatieresGEP->Creer(matiere);
}

uint32_t TImportGEPEssai::CreerGroupeGEP(const char16_t* ANom) {
  return CreerArticleAvec(*GroupesGEP, &TypeGroupeGEP::Nom, ANom);
}

uint32_t TImportGEPEssai::CreerDivisionGEP(const char16_t* ANom, bool APartie) {
  return Etablissements.CreerDivisionGEP(ANom, APartie);
}

uint32_t TImportGEPEssai::CreerModaliteGEP(const char16_t* ACode) {
  return CreerArticleAvec(*ModalitesGEP, &TypeModaliteGEP::Code, ACode);
}

uint32_t TImportGEPEssai::CreerMEFGEP(const char16_t* ACode) {
  return CreerArticleAvec(*MEFGEP, &TypeMEFGEP::Code, ACode);
}

uint32_t TImportGEPEssai::CreerServiceGEP(const char16_t* AMatricule, uint32_t AMatiere, uint32_t AModalite,
                                          TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe, uint32_t AProfesseur,
                                          uint32_t ADiscipline, TypeModaliteDElection AModaliteDElection) {
  TypeServiceGEP service;
  ServicesGEP->InitialiserArticle(service);
  service.Matricule = AMatricule;
  service.NumeroMatiere = AMatiere;
  service.NumeroModalite = AModalite;
  service.GenreGroupe = AGenre;
  service.NumeroGroupe = AGroupe;
  service.NumeroProfesseur = AProfesseur;
  service.NumeroDiscipline = ADiscipline;
  service.ModaliteDElection = AModaliteDElection;
  service.NumeroEtablissement = EtablissementPrincipal;
  return ServicesGEP->Creer(service);
}

uint32_t TImportGEPEssai::CreerRelationGroupeDivision(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe,
                                                      uint32_t ADivision) {
  TypeRelationGroupeDivisionGEP relation;
  RelationsGroupeDivision->InitialiserArticle(relation);
  relation.GenreRelationRessourceGEP = AGenre;
  relation.NumeroGroupe = AGroupe;
  relation.NumeroDivision = ADivision;
  return RelationsGroupeDivision->Creer(relation);
}

std::vector<uint32_t> VecteurDe(const TypeListeCardinal& AListe) {
  std::vector<uint32_t> numeros;
  for (int32_t i = 0; i < AListe.Count(); ++i) numeros.push_back(AListe.Element(i));
  return numeros;
}

std::vector<uint32_t> VecteurDe(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> numeros;
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) numeros.push_back(AEnsemble.Element(i));
  return numeros;
}
