#include "datacore/RessourcesDatacore.h"

const TResourceString rsArticleInexistant{"datacore.ArticleInexistant", u"Article inexistant"};
const TResourceString rsCreationArticleImpossible{"datacore.CreationArticleImpossible",
                                                  u"Erreur : création de l'article impossible"};
const TResourceString rsModificationArticleImpossible{"datacore.ModificationArticleImpossible",
                                                      u"Erreur : modification de l'article impossible"};
const TResourceString rsModificationChampProtege{"datacore.ModificationChampProtege",
                                                 u"Tentative de modification d'un champ protégé"};
const TResourceString rsAucuneTransactionOuverte{"datacore.AucuneTransactionOuverte",
                                                 u"Aucune transaction ouverte sur la table %s"};

const TResourceString rsListeNonTrieeAssignSorted{
    "datacore.ListeNonTrieeAssignSorted", u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted"};
const TResourceString rsErreurTri{"datacore.ErreurTri", u"Erreur de tri !"};
const TResourceString rsErreurTriModeIndexation{"datacore.ErreurTriModeIndexation",
                                                u"Erreur de tri (mode indexation) !"};
const TResourceString rsErreurTriDoublon{"datacore.ErreurTriDoublon", u"Erreur de tri (doublon) !"};
const TResourceString rsErreurTriNumeros{"datacore.ErreurTriNumeros",
                                         u"Erreur de tri (numéros articles sur tri non unique)"};
const TResourceString rsIndexSansComparaison{"datacore.IndexSansComparaison",
                                             u"Index sans fonction de comparaison : %s"};

const TResourceString rsErreurReferencement{"datacore.ErreurReferencement", u"Erreur de référencement"};
const TResourceString rsSuppressionArticleReference{"datacore.SuppressionArticleReference",
                                                    u"Tentative de suppression d'un article référencé"};
const TResourceString rsReferenceChampInvalide{"datacore.ReferenceChampInvalide", u"Reference champ invalide : "};
const TResourceString rsReferencementNonDeclare{"datacore.ReferencementNonDeclare",
                                                u"Referencement non declare sur champ : "};
const TResourceString rsTableDuGenre{"datacore.TableDuGenre", u"Table du genre "};

const TResourceString rsResultatArticleInexistant{"datacore.ResultatArticleInexistant", u"Article Inexistant"};
const TResourceString rsResultatArticleExisteDeja{"datacore.ResultatArticleExisteDeja", u"Cet article existe déjà"};
const TResourceString rsResultatModificationImpossible{"datacore.ResultatModificationImpossible",
                                                       u"Modification impossible"};
const TResourceString rsResultatSuppressionImpossible{"datacore.ResultatSuppressionImpossible",
                                                      u"Suppression impossible"};
const TResourceString rsResultatArticleParDefaut{"datacore.ResultatArticleParDefaut",
                                                 u"Le traitement n'est pas autorisé sur un article par défaut"};
const TResourceString rsCollectionSansTransaction{"datacore.CollectionSansTransaction",
                                                  u"Validation ou annulation sans transaction ouverte"};
