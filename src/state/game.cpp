#include "state/game.hpp"

#include <utility>

namespace dw {

void returnToLoadState(Game& game) {
    Game fresh;
    fresh.rules = game.rules;
    fresh.coach = std::move(game.coach);
    fresh.learner = std::move(game.learner);
    game = std::move(fresh);
}

}  // namespace dw
