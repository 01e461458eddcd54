/*
 * Declares the start-up scene's builder, which scene registration passes on.
 */
#pragma once
namespace scenes {
void BuildStartupScene();
}
