#pragma once
// The teaching services: one subject (or sub-subject) taught by one teacher
// to one class, one group, or a group inside a class. Services carry the
// marks; report cards and mark statements list them, grouped under
// super-subjects. A subject service (GS_Matiere) may hold sub-subject
// services (GS_SousMatiere) under it (IdentServicePere) and be attached to
// another subject service (IdentServiceRattachement); a service with both a
// class and a group has a group-only twin (same genre, subject, group and
// teacher, no class). The key (genre, subject, class, group, teacher) is
// unique. Finders never raise: a service that does not exist gives 0, False
// or an empty list. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/marks/Type_GenreService.h"

class TParametresConfiguration;
class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiProfesseur;
class TXiSousMatiere;
class TXiSurMatiere;

struct TypeService {
  uint32_t Ident;
  TypeGenreService GenreService;
  Boolean AfficherSurMatiere;
  Boolean AfficherSousMatiere;
  Boolean AfficherMoyenneSousMatiere;
  Boolean AfficherProfResponsable;
  Boolean AfficherProfSousMatiere;
  Boolean AfficherToutProfSurLigneResponsable;
  Boolean AfficherMatiereProfSurMemeLigne;
  Boolean AfficherMatiereSousService;
  Boolean AvecMoyenneMatiere;
  Boolean AfficherMoyenneRegroupement;
  Boolean AppreciationParSousService;
  Boolean Facultatif;
  Boolean Visible;
  Boolean EstPersonnalise;
  // Ident of the parent service, 0 for none; a subject service may carry its
  // own ident.
  uint32_t IdentServicePere;
  // Ident of the subject service this one is attached to, 0 for none.
  uint32_t IdentServiceRattachement;
  uint32_t NumeroSurMatiere;  // 0 for none
  // A subject for GS_Matiere, a sub-subject for GS_SousMatiere.
  uint32_t NumeroMatiere;
  uint32_t NumeroProfesseur;
  uint32_t NumeroClasse;  // 0 for none
  uint32_t NumeroGroupe;  // 0 for none
  uint32_t OrdreRegroupement;
  uint32_t OrdreDansRegroupement;
  uint32_t OrdreDansReleve;
  uint32_t VolumeHoraire;
  // Co-taught: the sub-subject services under it have teachers of their own.
  Boolean EstEnCoEnseignement;
  Boolean EstIssuDeCoEnseignement;
  Boolean VisibleDansReleve;
};
MK_TYPEINFO_RECORD(TypeService, MK_CHAMP(TypeService, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeService, GenreService, &TypeInfo_TypeGenreService),
                   MK_CHAMP(TypeService, AfficherSurMatiere, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, AfficherSousMatiere, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, AfficherMoyenneSousMatiere, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, AfficherProfResponsable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, AfficherProfSousMatiere, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, AfficherToutProfSurLigneResponsable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, AfficherMatiereProfSurMemeLigne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, AfficherMatiereSousService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, AvecMoyenneMatiere, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, AfficherMoyenneRegroupement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, AppreciationParSousService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, Facultatif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, Visible, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, EstPersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, IdentServicePere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeService, IdentServiceRattachement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeService, NumeroSurMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeService, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeService, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeService, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeService, NumeroGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeService, OrdreRegroupement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeService, OrdreDansRegroupement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeService, OrdreDansReleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeService, VolumeHoraire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeService, EstEnCoEnseignement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, EstIssuDeCoEnseignement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeService, VisibleDansReleve, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeService);

namespace TableTrv_Service {

// The record is a subject service.
inline bool EstServiceMatiere(const TypeService& AService) { return AService.GenreService == GS_Matiere; }
inline void SetGenreService(TypeService& AService, TypeGenreService AGenre) { AService.GenreService = AGenre; }

}  // namespace TableTrv_Service

class TXiService_Base : public TXiClientServeur<TypeService> {
  MK_CLASSE(TXiService_Base);

 public:
  TXiService_Base(TParametresConfiguration* AParametresConfiguration, TXiClasse* AClasses, TXiGroupe* AGroupes,
                  TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs, TXiSousMatiere* ASousMatieres,
                  TXiSurMatiere* ASurMatieres);

  void DeclarerReferences() override;

  TParametresConfiguration* FParametresConfiguration;
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TXiSousMatiere* FSousMatieres;
  TXiSurMatiere* FSurMatieres;
  // IdentServiceRattachement, !GenreService, IdentServicePere, Ident
  TIndexComparaison<TypeService>* FIndexRattachement;
  // GenreService, NumeroMatiere, NumeroClasse, NumeroGroupe, NumeroProfesseur (unique)
  TIndexComparaison<TypeService>* FIndexCle;
  TIndexComparaison<TypeService>* FIndexProfesseur;
  TIndexComparaison<TypeService>* FIndexGroupeClasse;
  TIndexComparaison<TypeService>* FIndexClasseGroupe;
  TIndexComparaison<TypeService>* FIndexPereGenre;
  TIndexComparaison<TypeService>* FIndexSurMatiere;
};

class TXiService : public TXiService_Base {
  MK_CLASSE(TXiService);

 public:
  TXiService(TParametresConfiguration* AParametresConfiguration, TXiClasse* AClasses, TXiGroupe* AGroupes,
             TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs, TXiSousMatiere* ASousMatieres,
             TXiSurMatiere* ASurMatieres);

  // A visible subject service, shown in the statement with its teacher in
  // charge, last in the statement's order, with eight display options taken
  // from the configuration block's default service options.
  void InitialiserArticle(TypeService& AArticle) override;
  using TXiService_Base::InitialiserArticle;

  // ---- Lookups
  uint32_t NumeroService(TypeGenreService AGenre, uint32_t ANumeroMatiere, uint32_t ANumeroClasse,
                         uint32_t ANumeroGroupe, uint32_t ANumeroProfesseur);
  TypeListeCardinal NumerosServicesDeGenreEtMatiere(uint32_t ANumeroMatiere, TypeGenreService AGenre);
  TypeListeCardinal NumerosServicesDeMatiere(uint32_t ANumeroMatiere);
  TypeListeCardinal NumerosServicesDeSousMatiere(uint32_t ANumeroSousMatiere);
  TypeListeCardinal NumerosServicesDeGenre(TypeGenreService AGenre);
  TypeListeCardinal NumerosServicesDeProfesseur(uint32_t ANumeroProfesseur);
  TypeListeCardinal NumerosServicesDeSurMatiere(uint32_t ANumeroSurMatiere);
  // Without AAvecClasse, only the services without a class.
  TypeListeCardinal NumerosServicesDeGroupe(uint32_t ANumeroGroupe, bool AAvecClasse);
  // Without AAvecGroupes, only the services without a group.
  TypeListeCardinal NumerosServicesDeClasse(uint32_t ANumeroClasse, bool AAvecGroupes);
  TypeListeCardinal NumerosServicesMatiereDeClasse(uint32_t ANumeroClasse, bool AAvecGroupes);
  // Without ATousGenres, only the subject services.
  TypeListeCardinal NumerosServicesDeGroupeDeClasse(uint32_t ANumeroGroupe, uint32_t ANumeroClasse, bool ATousGenres);
  // The subject services attached to the service.
  TypeListeCardinal NumerosServicesRattaches(uint32_t ANumeroService);
  // The services of the same genre whose parent is the service, leaving out
  // every service that is its own parent.
  TypeListeCardinal NumerosServicesFils(uint32_t ANumeroService);
  // The sub-subject services under the service; for a service with both a
  // class and a group, the children in that class of its group-only twin's
  // sub-services.
  TypeEnsembleCardinal NumerosSousServices(uint32_t ANumeroService);
  // NumerosSousServices, then the children not already listed, ascending.
  TypeListeCardinal NumerosSousServicesEtFils(uint32_t ANumeroService);
  TypeEnsembleCardinal NumerosSousServicesDeProfesseur(uint32_t ANumeroService, uint32_t ANumeroProfesseur);
  int32_t NombreSousServices(uint32_t ANumeroService);
  uint32_t NumeroServicePere(uint32_t ANumeroService);
  uint32_t NumeroServicePereDeRecord(const TypeService& AService);
  // The parent when it is its own parent, otherwise the parent's parent; 0
  // without a parent.
  uint32_t NumeroServiceRacine(uint32_t ANumeroService);
  uint32_t NumeroServiceRattachement(uint32_t ANumeroService);
  // False when there is no parent (AService then holds the blank record).
  bool LireServicePere(uint32_t ANumeroService, TypeService& AService);
  // The parent's record, the blank record when there is none; True when
  // there is a parent.
  bool CopierServicePere(uint32_t ANumeroService, TypeService& AService);
  // For a service with both a class and a group, its group-only twin; 0
  // otherwise.
  uint32_t NumeroServiceDeGroupeSeul(uint32_t ANumeroService);
  // The subject service with the service's subject, group and teacher and
  // the given class.
  uint32_t NumeroServiceDeMemeGroupePourClasse(uint32_t ANumeroService, uint32_t ANumeroClasse);
  bool TrouverServiceDeSousMatiere(uint32_t ANumeroSousMatiere, uint32_t ANumeroClasse, uint32_t ANumeroGroupe,
                                   uint32_t ANumeroProfesseur, uint32_t& ANumeroService);
  uint32_t NumeroClasseDeService(uint32_t ANumeroService) const;
  uint32_t NumeroGroupeDeService(uint32_t ANumeroService) const;
  uint32_t NumeroProfesseurDeService(uint32_t ANumeroService) const;
  uint32_t NumeroMatiereOuSousMatiere(uint32_t ANumeroService) const;
  // The subject: a subject service's own, the parent subject of a
  // sub-subject service's sub-subject.
  uint32_t NumeroMatiereDeService(uint32_t ANumeroService) const;
  uint32_t NumeroMatiereDeRecord(const TypeService& AService) const;
  uint32_t NumeroMetaMatiereDeService(uint32_t ANumeroService) const;
  // The subjects of the teacher's subject services.
  TypeEnsembleCardinal NumerosMatieresDeProfesseur(uint32_t ANumeroProfesseur);
  // Taken from the parent for a service with both a class and a group.
  uint32_t VolumeHoraireDeService(uint32_t ANumeroService);

  // ---- Tests (False when the service does not exist)
  bool EstServiceDeMatiere(uint32_t ANumeroService) const;
  // A sub-subject service answers for its parent.
  bool EstEnCoEnseignement(uint32_t ANumeroService);
  bool EstServiceDeGroupeDeClasse(uint32_t ANumeroService) const;
  bool EstServiceSansClasse(uint32_t ANumeroService) const;
  bool EstServiceSansGroupe(uint32_t ANumeroService) const;
  bool EstServiceDeLVE(uint32_t ANumeroService) const;
  // A service without a parent answers True.
  bool NEstPasSonProprePere(uint32_t ANumeroService);
  bool EstAppreciationParSousService(uint32_t ANumeroService) const;
  bool EstProfesseurDeServiceEnCoEnseignement(uint32_t ANumeroService, uint32_t ANumeroProfesseur);
  bool EstProfesseurDuService(uint32_t ANumeroService, uint32_t ANumeroProfesseur);

  // ---- Teachers and co-teaching
  TypeEnsembleCardinal NumerosProfesseursDeService(uint32_t ANumeroService);
  TypeEnsembleCardinal NumerosProfesseursCoEnseignement(uint32_t ANumeroService, bool AAvecProfesseurDuService);
  TypeEnsembleCardinal NumerosServicesDuProfesseurAvecCoEnseignement(uint32_t ANumeroProfesseur);
  TypeEnsembleCardinal NumerosServicesDuProfesseurDansClasse(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse);
  // The grouping of the service on a class report; False when the service
  // does not exist or has no class. The outputs are 0 when not found.
  bool GetRegroupementDeService(uint32_t ANumeroService, uint32_t& AOrdreRegroupement,
                                uint32_t& AOrdreDansRegroupement, uint32_t& ANumeroSurMatiere);

 private:
  // The record of an existing service, nil otherwise.
  const TypeService* Service(uint32_t ANumeroService) const;
};
